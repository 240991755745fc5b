#!/bin/sh
# Rebuilds Chronivo's tables in ../tables from the pinned sources.
set -eu
cd "$(dirname "$0")"
npm ci --no-audit --no-fund --silent
mkdir -p build/previous
# The tables as they were, for the notes of the next publication (publish.sh --previous).
cp ../tables/city.txt ../tables/Historic.txt build/previous/
node cities.js ../tables build
python3 build_historic.py build/distinct.tsv ../tables
python3 flags.py build/countries.tsv ../tables/city.txt ../tables build
