#!/usr/bin/env bash
# Kills Chronivo with SIGKILL at random moments while it writes its files, then checks that every
# file it writes is whole (the old version or the new one, never a part of one) and that the
# temporary files the killed runs left are removed at the next start.
#
#   bash tests/scripts/kill_during_write.sh BUILD_DIR [TRIALS] [SEED]
#
# BUILD_DIR holds chronivo, chronivo-cli and the tables beside them. Each trial is one of:
#   shutdown  - the program is told to end (SIGTERM: it saves timezone.ini) and killed a random
#               few milliseconds later;
#   start-up  - the program is killed at a random moment of its start (HistoricError.txt);
#   map       - `chronivo-cli map-colors` is killed at a random moment (WorldMap/Country.dbf).
# Half the rounds kill at a random moment of the run; the other half wait for the write's
# temporary file to appear and kill then (0-3 ms later), so that many kills land inside a write.
# Prints the figures and exits 1 when any file was broken or any stale temporary file stayed.
set -uo pipefail

bin=$(cd "${1:?usage: kill_during_write.sh BUILD_DIR [TRIALS] [SEED]}" && pwd)
trials=${2:-100}
RANDOM=${3:-$$}
export QT_QPA_PLATFORM=offscreen

work=$(mktemp -d "${TMPDIR:-/tmp}/chronivo-kill-XXXXXX")
trap 'rm -rf "$work"' EXIT
prog=$work/program
mkdir -p "$prog"
for item in city.txt Historic.txt FLAG.INF FLAG.ZIP zone-ids.txt WorldMap chronivo chronivo-cli; do
  cp -r "$bin/$item" "$prog/"
done
# Runs of the program only touch this folder; the user's own files stay out of it.
export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config
mkdir -p "$HOME"

now_ms() { date +%s%3N; }
# A random delay of 0..$1 milliseconds, as a `sleep` argument.
random_delay() { printf '0.%03d' $(( (RANDOM * 32768 + RANDOM) % ($1 + 1) )); }
inode() { stat -c %i "$1" 2>/dev/null || echo none; }

# Starts the program and waits until it has read its tables (HistoricError.txt is written anew);
# its pid in `pid`.
start_program() {
  local before; before=$(inode "$prog/HistoricError.txt")
  "$prog/chronivo" >/dev/null 2>&1 &
  pid=$!
  local deadline=$(( $(now_ms) + 20000 ))
  while [ "$(inode "$prog/HistoricError.txt")" = "$before" ] && [ "$(now_ms)" -lt "$deadline" ]; do
    sleep 0.02
  done
}

# The keys of a settings file, in their order.
settings_keys() { cut -d= -f1 "$1"; }

# Country.dbf is whole when its size is its header's length plus its records (and the end mark)
# and it has the shipped number of records.
dbf_summary() {
  local f=$1 size records header length
  size=$(stat -c %s "$f")
  records=$(od -An -tu4 -j4 -N4 "$f" | tr -d ' ')
  header=$(od -An -tu2 -j8 -N2 "$f" | tr -d ' ')
  length=$(od -An -tu2 -j10 -N2 "$f" | tr -d ' ')
  local body=$(( header + records * length ))
  if [ "$size" -ne "$body" ] && [ "$size" -ne $(( body + 1 )) ]; then echo "broken"; return; fi
  echo "records=$records"
}

# ---- Reference files from runs that end normally ------------------------------------------
t0=$(now_ms)
start_program
startup_ms=$(( $(now_ms) - t0 ))
sleep 0.3
kill -TERM "$pid"; wait "$pid" 2>/dev/null
if [ ! -s "$prog/timezone.ini" ] || [ ! -f "$prog/HistoricError.txt" ]; then
  echo "kill_during_write: the program did not write its settings in a normal run" >&2
  exit 1
fi
ref_keys=$(settings_keys "$prog/timezone.ini")
cp "$prog/HistoricError.txt" "$work/HistoricError.ref"
ref_dbf=$(dbf_summary "$prog/WorldMap/Country.dbf")
t0=$(now_ms)
"$prog/chronivo-cli" map-colors --place "India, New Delhi" --at "2024-07-01 12:00:00" >/dev/null
map_ms=$(( $(now_ms) - t0 ))
[ "$(dbf_summary "$prog/WorldMap/Country.dbf")" = "$ref_dbf" ] || { echo "kill_during_write: map-colors broke Country.dbf in a normal run" >&2; exit 1; }

broken=0 killed=0 in_write=0
declare -A runs=()
check_files() {
  local what=$1
  if [ -e "$prog/timezone.ini" ]; then
    if [ "$(settings_keys "$prog/timezone.ini")" != "$ref_keys" ] || [ -n "$(tail -c1 "$prog/timezone.ini")" ]; then
      echo "trial $2 ($what): timezone.ini is broken" >&2; broken=$((broken + 1))
    fi
  else
    echo "trial $2 ($what): timezone.ini is gone" >&2; broken=$((broken + 1))
  fi
  if ! cmp -s "$prog/HistoricError.txt" "$work/HistoricError.ref"; then
    echo "trial $2 ($what): HistoricError.txt is broken or gone" >&2; broken=$((broken + 1))
  fi
  if [ "$(dbf_summary "$prog/WorldMap/Country.dbf")" != "$ref_dbf" ]; then
    echo "trial $2 ($what): WorldMap/Country.dbf is broken" >&2; broken=$((broken + 1))
  fi
  # A temporary file left means the kill came while a file was being written.
  if [ -n "$(find "$prog" -name '*.tmp[0-9]*' -print -quit)" ]; then in_write=$((in_write + 1)); fi
}

# Waits, without sleeping, until the program starts writing `$1`: its temporary file `$2`
# appears, or `$1` changes (a writer in place), or the program has ended; then waits 0, 1 or
# 3 ms more. `$work/started` was touched before the program started.
wait_for_write() {
  local target=$1 temp=$2 deadline=$(( ${EPOCHREALTIME/./} + 20000000 ))
  while [ ! -e "$temp" ] && ! [ "$target" -nt "$work/started" ] &&
        kill -0 "$pid" 2>/dev/null && [ "${EPOCHREALTIME/./}" -lt "$deadline" ]; do :; done
  case $(( RANDOM % 3 )) in 1) sleep 0.001 ;; 2) sleep 0.003 ;; esac
}

for (( trial = 1; trial <= trials; trial++ )); do
  # Every other round of three kills at the moment a temporary file appears, the others at a
  # random moment of the run.
  targeted=$(( (trial - 1) / 3 % 2 ))
  touch "$work/started"; sleep 0.01
  case $(( trial % 3 )) in
    0) kind=shutdown
       start_program
       sleep 0.2
       kill -TERM "$pid" 2>/dev/null
       if [ "$targeted" = 1 ]; then wait_for_write "$prog/timezone.ini" "$prog/timezone.ini.tmp$pid"; else sleep "$(random_delay 40)"; fi ;;
    1) kind=start-up
       "$prog/chronivo" >/dev/null 2>&1 &
       pid=$!
       if [ "$targeted" = 1 ]; then wait_for_write "$prog/HistoricError.txt" "$prog/HistoricError.txt.tmp$pid"
       else sleep "$(random_delay $(( startup_ms + 200 > 999 ? 999 : startup_ms + 200 )))"; fi ;;
    2) kind=map
       day=$(( RANDOM % 28 + 1 ))
       "$prog/chronivo-cli" map-colors --place "India, New Delhi" \
         --at "2024-0$(( RANDOM % 9 + 1 ))-$(printf %02d "$day") 12:00:00" >/dev/null 2>&1 &
       pid=$!
       if [ "$targeted" = 1 ]; then wait_for_write "$prog/WorldMap/Country.dbf" "$prog/WorldMap/Country.dbf.tmp$pid"
       else sleep "$(random_delay $(( map_ms + 50 > 999 ? 999 : map_ms + 50 )))"; fi ;;
  esac
  if kill -KILL "$pid" 2>/dev/null; then killed=$((killed + 1)); fi
  wait "$pid" 2>/dev/null
  runs[$kind]=$(( ${runs[$kind]:-0} + 1 ))
  check_files "$kind" "$trial"
done

# The next start removes what the killed runs left.
"$prog/chronivo-cli" check >/dev/null 2>&1
stale=$(find "$prog" -name '*.tmp[0-9]*' | wc -l)

echo "trials=$trials (shutdown=${runs[shutdown]:-0} start-up=${runs[start-up]:-0} map=${runs[map]:-0})" \
     "killed=$killed killed_inside_a_write=$in_write broken_files=$broken stale_temporary_files=$stale" \
     "startup_ms=$startup_ms map_ms=$map_ms"
[ "$broken" -eq 0 ] && [ "$stale" -eq 0 ]
