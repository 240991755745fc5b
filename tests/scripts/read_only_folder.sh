#!/usr/bin/env bash
# Runs Chronivo from program folders it may not write to, as an unprivileged user (root ignores
# permissions, so as root the runs drop to `nobody`), and checks that it starts, that
# chronivo-cli works, that its files land in the user's data folder and that nothing in the
# program folder changes. Two layouts: an installed one (PREFIX/bin, PREFIX/share/chronivo) and a
# read-only copy of the build folder (the tables beside the executables, with a settings file the
# user starts from).
#
#   bash tests/scripts/read_only_folder.sh BUILD_DIR
set -uo pipefail

bin=$(cd "${1:?usage: read_only_folder.sh BUILD_DIR}" && pwd)
export QT_QPA_PLATFORM=offscreen

work=$(mktemp -d "${TMPDIR:-/tmp}/chronivo-readonly-XXXXXX")
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
chmod 755 "$work"

as_user=()
if [ "$(id -u)" -eq 0 ]; then
  group=$(id -gn nobody 2>/dev/null || echo nogroup)
  as_user=(setpriv --reuid=nobody --regid="$group" --clear-groups)
fi
failures=0
fail() { echo "read_only_folder: $*" >&2; failures=$((failures + 1)); }

tables=(city.txt Historic.txt FLAG.INF FLAG.ZIP zone-ids.txt WorldMap)
installed=$work/prefix
mkdir -p "$installed/bin" "$installed/share/chronivo"
cp "$bin/chronivo" "$bin/chronivo-cli" "$installed/bin/"
for t in "${tables[@]}"; do cp -r "$bin/$t" "$installed/share/chronivo/"; done
copied=$work/copy
mkdir -p "$copied"
cp "$bin/chronivo" "$bin/chronivo-cli" "$copied/"
for t in "${tables[@]}"; do cp -r "$bin/$t" "$copied/"; done
# Settings the administrator left in the program folder: the user's first start takes them.
printf 'MyLocal=Japan, Tokyo\nSelectedEntries=1\n' > "$copied/timezone.ini"
chmod -R a+rX,a-w "$installed" "$copied"

snapshot() { (cd "$1" && find . -printf '%p %m %s\n' | sort && find . -type f -exec sha256sum {} + | sort); }

run_layout() {
  local name=$1 exe_dir=$2 program=$3
  local home=$work/home-$name
  local data=$home/data/chronivo
  mkdir -p "$home"
  [ ${#as_user[@]} -gt 0 ] && chown "$(id -u nobody)" "$home"
  local before; before=$(snapshot "$program")
  run() { "${as_user[@]}" env HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
            XDG_RUNTIME_DIR= "$@"; }

  local out
  out=$(run "$exe_dir/chronivo-cli" check 2>&1); local rc=$?
  { [ $rc -le 1 ] && ! grep -q "Cannot write" <<<"$out"; } || fail "$name: chronivo-cli check: $out"
  out=$(run "$exe_dir/chronivo-cli" report yearly 2026 2>&1)
  grep -q "^Yearly DST changes Report for Year 2026" <<<"$out" || fail "$name: report yearly: $out"
  out=$(run "$exe_dir/chronivo-cli" convert "Denmark, Copenhagen" --utc "2008-07-01 12:00:00" 2>&1)
  grep -q "^local=2008-07-01 14:00:00" <<<"$out" || fail "$name: convert: $out"
  out=$(run "$exe_dir/chronivo-cli" map-colors --place "India, New Delhi" --at "2024-07-01 12:00:00" 2>&1)
  grep -q "^utc=2024-07-01 06:30:00" <<<"$out" || fail "$name: map-colors: $out"
  [ -s "$data/WorldMap/Country.dbf" ] || fail "$name: the coloured Country.dbf is not in $data/WorldMap"
  if [ "$name" = build-copy ]; then
    cmp -s "$program/timezone.ini" "$data/timezone.ini" || fail "$name: the program folder's settings were not copied to $data"
  fi

  # The program starts, reads its tables and saves its settings when told to end.
  # exec, so that the pid is the program's own and the signal reaches it.
  (exec "${as_user[@]}" env HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
     XDG_RUNTIME_DIR= "$exe_dir/chronivo" >"$work/$name.log" 2>&1) &
  local pid=$! waited=0
  while [ ! -e "$data/HistoricError.txt" ] && kill -0 "$pid" 2>/dev/null && [ $waited -lt 300 ]; do
    sleep 0.1; waited=$((waited + 1))
  done
  sleep 1
  if kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid"
    wait "$pid"; rc=$?
    kill -0 "$pid" 2>/dev/null && { kill -KILL "$pid"; fail "$name: chronivo did not end"; }
    [ $rc -eq 0 ] || fail "$name: chronivo ended with $rc when told to end"
  else
    wait "$pid"; fail "$name: chronivo did not start: $(cat "$work/$name.log")"
  fi
  [ -f "$data/HistoricError.txt" ] || fail "$name: HistoricError.txt is not in $data"
  [ -s "$data/timezone.ini" ] || fail "$name: timezone.ini is not in $data"
  grep -q "Cannot write" "$work/$name.log" && fail "$name: $(cat "$work/$name.log")"

  [ "$(snapshot "$program")" = "$before" ] || fail "$name: the program folder changed"
  echo "$name: started as $(run id -un), data folder: $(cd "$data" && find . -type f | sort | tr '\n' ' ')"
}

run_layout installed "$installed/bin" "$installed/share/chronivo"
run_layout build-copy "$copied" "$copied"

[ $failures -eq 0 ] && echo "read_only_folder: passed"
[ $failures -eq 0 ]
