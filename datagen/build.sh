#!/bin/sh
# Rebuilds Chronivo's tables in ../tables from the pinned sources.
set -eu
cd "$(dirname "$0")"
npm ci --no-audit --no-fund --silent
mkdir -p build
node cities.js ../tables build
python3 build_historic.py build/distinct.tsv ../tables
python3 flags.py build/countries.tsv ../tables/city.txt ../tables build
