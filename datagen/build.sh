#!/bin/sh
# Rebuilds Chronivo's tables in ../tables from the pinned sources.
# With a built chronivo-cli as argument, the world map's colours are then set for the present
# moment (usage: sh datagen/build.sh [build/chronivo-cli]).
set -eu
CLI="${1:+$(realpath "$1")}"
cd "$(dirname "$0")"
npm ci --no-audit --no-fund --silent
mkdir -p build/previous
# The tables as they were, for the notes of the next publication (publish.sh --previous).
cp ../tables/city.txt ../tables/Historic.txt build/previous/
node cities.js ../tables build
python3 build_historic.py build/distinct.tsv ../tables
python3 flags.py build/countries.tsv ../tables/city.txt ../tables build
g++ -O2 -o build/write_shapes write_shapes.cpp -lshp
node map.js ../tables build build/write_shapes
if [ -n "$CLI" ]; then
  "$CLI" map-colors --tables ../tables --place "GMT (UTC)" --at "$(date -u '+%Y-%m-%d %H:%M:%S')" \
    --map ../tables/WorldMap
fi
