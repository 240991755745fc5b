#!/usr/bin/env bash
# Kills Chronivo with SIGKILL at random moments while it writes its files, then checks that every
# file it writes is whole (the old version or the new one, never a part of one), that the table
# pair in use is the old pair or the new one after the next start, and that the temporary files
# and downloads the killed runs left are removed at the next start.
#
#   bash tests/scripts/kill_during_write.sh BUILD_DIR [TRIALS] [SEED]
#
# BUILD_DIR holds chronivo, chronivo-cli and the tables beside them. Each trial is one of:
#   shutdown  - the program is told to end (SIGTERM: it saves timezone.ini) and killed a random
#               few milliseconds later;
#   start-up  - the program is killed at a random moment of its start (HistoricError.txt);
#   map       - `chronivo-cli map-colors` is killed at a random moment (WorldMap/Country.dbf);
#   update    - `chronivo-cli update` of the tables from a server on 127.0.0.1 (python3's
#               http.server) is killed at a random moment;
#   held      - the same update is held right after it renamed Historic.txt into place, before
#               city.txt (a rename() wrapper preloaded into it), and killed there.
# Half the rounds kill at a random moment of the run; the other half wait for the write's
# temporary file (the update's install journal) to appear and kill then (0-3 ms later), so that
# many kills land inside a write. After each update round chronivo-cli starts once and the pair
# is compared with the old and the new one; the old pair is then put back.
# Prints the figures and exits 1 when any file was broken, any pair mixed or any stale temporary
# file stayed.
set -uo pipefail

bin=$(cd "${1:?usage: kill_during_write.sh BUILD_DIR [TRIALS] [SEED]}" && pwd)
trials=${2:-100}
RANDOM=${3:-$$}
export QT_QPA_PLATFORM=offscreen

work=$(mktemp -d "${TMPDIR:-/tmp}/chronivo-kill-XXXXXX")
trap 'rm -rf "$work"' EXIT
prog=$work/program
mkdir -p "$prog"
for item in city.txt Historic.txt FLAG.INF FLAG.ZIP zone-ids.txt WorldMap chronivo chronivo-cli chronivo-cli-qt; do
  cp -r "$bin/$item" "$prog/"
done
# The tables a home site on 127.0.0.1 offers: the shipped pair with one more place.
site=$work/site
mkdir -p "$site"
cp "$prog/city.txt" "$work/old-city.txt"
cp "$prog/Historic.txt" "$work/old-Historic.txt"
{ cat "$prog/city.txt"; [ -z "$(tail -c1 "$prog/city.txt")" ] || echo; echo "@ Newland, Only NEW"; } > "$site/city.txt"
{ cat "$prog/Historic.txt"; [ -z "$(tail -c1 "$prog/Historic.txt")" ] || echo; printf 'Newland, Only\n5:00\t-\tmax\n'; } > "$site/Historic.txt"
printf 'TimezonetableVersion=2030a\n' > "$site/server.inf"
printf 'Newland, Only: new place\n' > "$site/2030a.txt"
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$site" >"$work/site.log" 2>&1 &
site_pid=$!
trap 'kill "$site_pid" 2>/dev/null; rm -rf "$work"' EXIT
port=
for _ in $(seq 100); do
  port=$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$work/site.log" | head -n1)
  [ -n "$port" ] && break
  sleep 0.05
done
[ -n "$port" ] || { echo "kill_during_write: the loopback server did not start: $(cat "$work/site.log")" >&2; exit 1; }
server_url=http://127.0.0.1:$port/index.html

# A rename() that holds the process for good once Historic.txt has been put in place, so that
# it can be killed before city.txt follows; it marks the moment with the file $CHRONIVO_HELD.
hold_lib=
if cat >"$work/hold.c" <<'C'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
int rename(const char* from, const char* to) {
    int (*real)(const char*, const char*) = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
    int result = real(from, to);
    const char* mark = getenv("CHRONIVO_HELD");
    size_t n = strlen(to);
    if (result == 0 && mark && n >= 13 && strcmp(to + n - 13, "/Historic.txt") == 0 &&
        strstr(from, ".download")) {
        close(open(mark, O_WRONLY | O_CREAT, 0600));
        for (;;) pause();
    }
    return result;
}
C
then
  "${CC:-cc}" -shared -fPIC -o "$work/hold.so" "$work/hold.c" -ldl 2>"$work/hold.log" && hold_lib=$work/hold.so
fi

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

# The table pair in use: old, new or mixed.
pair_state() {
  if cmp -s "$prog/city.txt" "$work/old-city.txt" && cmp -s "$prog/Historic.txt" "$work/old-Historic.txt"; then echo old
  elif cmp -s "$prog/city.txt" "$site/city.txt" && cmp -s "$prog/Historic.txt" "$site/Historic.txt"; then echo new
  else echo mixed; fi
}
put_old_pair_back() {
  cp "$work/old-city.txt" "$prog/city.txt"
  cp "$work/old-Historic.txt" "$prog/Historic.txt"
}
start_update() {
  printf 'TimezonetableVersion=2000a\n' > "$work/update.ini"
  "$prog/chronivo-cli" update --server "$server_url" --yes --settings "$work/update.ini" >/dev/null 2>&1 &
  pid=$!
}
t0=$(now_ms)
start_update; wait "$pid"; rc=$?
update_ms=$(( $(now_ms) - t0 ))
[ $rc -eq 0 ] && [ "$(pair_state)" = new ] || { echo "kill_during_write: an update in a normal run did not install the new pair (exit $rc)" >&2; exit 1; }
put_old_pair_back

broken=0 killed=0 in_write=0 mixed=0 old_pairs=0 new_pairs=0 held_new=0 held_missed=0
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

# After a killed update: the next start completes or undoes the install; the pair is then whole
# and nothing of the install is left.
check_pair() {
  if [ -e "$prog/.install.journal" ] || [ -e "$prog/.city.txt.download" ] || [ -e "$prog/.Historic.txt.download" ]; then
    in_write=$((in_write + 1))
  fi
  "$prog/chronivo-cli" check >/dev/null 2>&1
  local state; state=$(pair_state)
  case $state in
    old) old_pairs=$((old_pairs + 1)) ;;
    new) new_pairs=$((new_pairs + 1)) ;;
    *) echo "trial $2 ($1): the tables in use are a mixed pair" >&2; mixed=$((mixed + 1)) ;;
  esac
  if [ -e "$prog/.install.journal" ] || [ -e "$prog/.city.txt.download" ] || [ -e "$prog/.Historic.txt.download" ]; then
    echo "trial $2 ($1): the next start left the install's files" >&2; broken=$((broken + 1))
  fi
  last_pair=$state
}

# Waits, without sleeping, until the program starts writing `$1`: its temporary file `$2`
# appears, or `$1` changes (a writer in place), or the program has ended; then waits 0, 1 or
# 3 ms more. `$work/started` was touched before the program started.
wait_for_write() {
  local target=$1 temp=$2 deadline=$(( ${EPOCHREALTIME/./} + 20000000 ))
  while [ ! -e "$temp" ] && ! compgen -G "$temp-*" >/dev/null && ! [ "$target" -nt "$work/started" ] &&
        kill -0 "$pid" 2>/dev/null && [ "${EPOCHREALTIME/./}" -lt "$deadline" ]; do :; done
  case $(( RANDOM % 3 )) in 1) sleep 0.001 ;; 2) sleep 0.003 ;; esac
}

for (( trial = 1; trial <= trials; trial++ )); do
  # Every other round of five kills at the moment a temporary file appears, the others at a
  # random moment of the run.
  targeted=$(( (trial - 1) / 5 % 2 ))
  touch "$work/started"; sleep 0.01
  kind=
  case $(( trial % 5 )) in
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
    3) kind=update
       start_update
       if [ "$targeted" = 1 ]; then wait_for_write "$work/started" "$prog/.install.journal"
       else sleep "$(random_delay $(( update_ms + 50 > 999 ? 999 : update_ms + 50 )))"; fi ;;
    4) kind=held
       if [ -z "$hold_lib" ]; then kind=update-unheld; fi
       rm -f "$work/held"
       printf 'TimezonetableVersion=2000a\n' > "$work/update.ini"
       CHRONIVO_HELD=$work/held LD_PRELOAD=$hold_lib \
         "$prog/chronivo-cli" update --server "$server_url" --yes --settings "$work/update.ini" >/dev/null 2>&1 &
       pid=$!
       deadline=$(( $(now_ms) + 20000 ))
       while [ ! -e "$work/held" ] && kill -0 "$pid" 2>/dev/null && [ "$(now_ms)" -lt "$deadline" ]; do sleep 0.01; done ;;
  esac
  if kill -KILL "$pid" 2>/dev/null; then killed=$((killed + 1)); fi
  wait "$pid" 2>/dev/null
  runs[$kind]=$(( ${runs[$kind]:-0} + 1 ))
  case $kind in
    update|update-unheld) check_pair "$kind" "$trial"; put_old_pair_back ;;
    held)
      # Held between the renames, the next start must complete the new pair.
      check_pair "$kind" "$trial"
      if [ -e "$work/held" ] && [ "$last_pair" = new ]; then held_new=$((held_new + 1))
      else echo "trial $trial (held): not held between the renames, or not completed ($last_pair)" >&2; held_missed=$((held_missed + 1)); fi
      put_old_pair_back ;;
    *) check_files "$kind" "$trial" ;;
  esac
done

# The next start removes what the killed runs left.
"$prog/chronivo-cli" check >/dev/null 2>&1
stale=$(find "$prog" -name '*.tmp[0-9]*' | wc -l)

echo "trials=$trials (shutdown=${runs[shutdown]:-0} start-up=${runs[start-up]:-0} map=${runs[map]:-0}" \
     "update=${runs[update]:-0} held=${runs[held]:-0} update-unheld=${runs[update-unheld]:-0})" \
     "killed=$killed killed_inside_a_write=$in_write broken_files=$broken stale_temporary_files=$stale" \
     "pairs_old=$old_pairs pairs_new=$new_pairs pairs_mixed=$mixed held_completed=$held_new held_missed=$held_missed" \
     "startup_ms=$startup_ms map_ms=$map_ms update_ms=$update_ms"
[ "$broken" -eq 0 ] && [ "$stale" -eq 0 ] && [ "$mixed" -eq 0 ] && [ "$held_missed" -eq 0 ]
