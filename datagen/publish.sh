#!/bin/sh
# Writes the folder that the home site serves for table updates:
#   server.inf      the newest program and table versions
#   city.txt        the city list      } the tables of that version
#   Historic.txt    the historic table }
#   <version>.txt   the notes: every place whose offsets or DST rules from this year on differ
#                   from the tables published before
#
# usage: publish.sh [--tables DIR] [--previous DIR] [--out DIR] [--version V] [--cli PATH]
#   --tables    the new tables (default: ../tables)
#   --previous  the tables published before (default: the tables already in --out)
#   --out       the folder to write (default: ../site)
#   --version   the table version (default: the tz version named in the tables' zone-ids.txt)
#   --cli       chronivo-cli, which compares the tables (default: ../build/chronivo-cli)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
tables=$here/../tables
out=$here/../site
previous=
version=
cli=$here/../build/chronivo-cli
while [ $# -gt 0 ]; do
  case $1 in
    --tables) tables=$2; shift 2 ;;
    --previous) previous=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --version) version=$2; shift 2 ;;
    --cli) cli=$2; shift 2 ;;
    *) echo "publish.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

if [ -z "$version" ]; then
  version=$(sed -n '1s/^# version //p' "$tables/zone-ids.txt")
fi
case $version in
  ''|.*|*[!A-Za-z0-9._-]*) echo "publish.sh: a table version of letters, digits, '.', '-' and '_' is needed" >&2; exit 2 ;;
esac
major=$(sed -n 's/.*kVersionMajor = \([0-9]*\);/\1/p' "$here/../src/ui/app_info.h")
minor=$(sed -n 's/.*kVersionMinor = \([0-9]*\);/\1/p' "$here/../src/ui/app_info.h")

# The tables must pass the program's own check before anyone downloads them.
"$cli" --tables "$tables" check >/dev/null || {
  echo "publish.sh: $tables does not pass chronivo-cli check" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Keep the published tables as the previous ones before they are replaced.
if [ -z "$previous" ] && [ -f "$out/city.txt" ] && [ -f "$out/Historic.txt" ]; then
  mkdir "$work/previous"
  cp "$out/city.txt" "$out/Historic.txt" "$work/previous/"
  previous=$work/previous
fi

year=$(date -u +%Y)
{
  echo "Time zone tables $version"
  if [ -z "$previous" ]; then
    echo "First publication of the tables."
  else
    "$cli" table-changes "$previous" "$tables" --from-year "$year" > "$work/changes"
    if [ -s "$work/changes" ]; then
      echo "Places whose offsets or daylight saving from $year on differ from the tables before:"
      cat "$work/changes"
    else
      echo "No place changes its offsets or daylight saving from $year on."
    fi
  fi
} > "$work/$version.txt"

printf 'ProgramVersion=%s.%s\nTimezonetableVersion=%s\n' "$major" "$minor" "$version" > "$work/server.inf"
mkdir -p "$out"
cp "$tables/city.txt" "$tables/Historic.txt" "$work/$version.txt" "$out/"
# server.inf last: a client that reads it finds the files it names in place.
cp "$work/server.inf" "$out/server.inf"
echo "publish.sh: $out holds table version $version"
