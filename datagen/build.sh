#!/bin/sh
# Rebuilds Chronivo's tables in ../tables from the pinned sources (pins.conf, and the tz source
# in tzdata/): Historic.txt is made by Chronivo's own converter (chronivo-tzconvert), and the
# finished tables are proved by tables_tests against the pinned tzdata.zi compiled with zic.
# The machine's own zoneinfo is never read.
#
# usage: sh datagen/build.sh [--at "YYYY-MM-DD hh:mm:ss"] [--tz-only | --keep-flags] [BUILD_DIR]
#   BUILD_DIR  a CMake build folder of this source tree (default: build); chronivo-cli and
#              tests/tables_tests are brought up to date there
#   --at       the moment (UTC) the tables are made for: the engine's present and the world
#              map's colours (default: REFERENCE_TIME of pins.conf)
#   --tz-only  after a move of the tz release alone: the flags and the world map's shapes, which
#              hang on the places only, are kept (stops if the places or their zones changed)
#   --keep-flags after a change of the places or their zones that leaves the countries as they
#              are: the flags are kept (stops if their rows would change); the map is made again
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
at=
tz_only=
keep_flags=
while [ $# -gt 0 ]; do
  case $1 in
    --at) at=$2; shift 2 ;;
    --tz-only) tz_only=1; shift ;;
    --keep-flags) keep_flags=1; shift ;;
    -*) echo "datagen/build.sh: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
build=$(realpath "${1:-$root/build}")
# An older form of the call named the built chronivo-cli itself.
[ -f "$build" ] && build=$(dirname "$build")

python3 "$here/pins.py" check
[ -n "$at" ] || at=$(python3 "$here/pins.py" get REFERENCE_TIME)
if ! grep -qx "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$build/CMakeCache.txt" 2>/dev/null; then
  echo "datagen/build.sh: $build is not a CMake build folder of $root: configure one first" \
    "(cmake -S . -B build)" >&2
  exit 1
fi
cmake --build "$build" --target chronivo-cli chronivo-tzconvert tables_tests
cli=$build/chronivo-cli

cd "$here"
npm ci --no-audit --no-fund --silent
mkdir -p build/previous
# The tables as they were, for the notes of the next publication (publish.sh --previous).
cp ../tables/city.txt ../tables/Historic.txt ../tables/zone-ids.txt build/previous/
node cities.js ../tables build
if [ -n "$tz_only" ]; then
  # The zone-id map without its "# version" line: the places' zones.
  tail -n +2 build/previous/zone-ids.txt > build/zones.before
  tail -n +2 ../tables/zone-ids.txt > build/zones.after
  if ! cmp -s build/previous/city.txt ../tables/city.txt || ! cmp -s build/zones.before build/zones.after; then
    cp build/previous/city.txt build/previous/zone-ids.txt ../tables/
    echo "datagen/build.sh: the places or their zones changed: the flags and the map must be" \
      "made again (run without --tz-only)" >&2
    exit 1
  fi
fi
# Historic.txt from the pinned source by Chronivo's own converter (the program's code), fitted
# to the engine against the source compiled with zic.
zoneinfo=$(mktemp -d)
trap 'rm -rf "$zoneinfo"' EXIT
"$(command -v zic || echo /usr/sbin/zic)" -d "$zoneinfo" tzdata/tzdata.zi
"$build/chronivo-tzconvert" tzdata/tzdata.zi "$zoneinfo" build/distinct.tsv ../tables "$at" \
  build/rearguard-spans.txt
if [ -n "$keep_flags" ]; then
  if ! python3 flags.py --check build/countries.tsv ../tables/city.txt ../tables build; then
    echo "datagen/build.sh: the flag rows change with these places: the flags must be made" \
      "again (run without --keep-flags)" >&2
    exit 1
  fi
fi
if [ -z "$tz_only" ]; then
  [ -n "$keep_flags" ] || python3 flags.py build/countries.tsv ../tables/city.txt ../tables build
  g++ -O2 -o build/write_shapes write_shapes.cpp -lshp
  node map.js ../tables build build/write_shapes
fi
"$cli" map-colors --tables ../tables --place "GMT (UTC)" --at "$at" --map ../tables/WorldMap
# The proof against IANA: every place of the tables against the pinned source.
"$build/tests/tables_tests"
