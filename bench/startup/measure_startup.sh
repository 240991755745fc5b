#!/usr/bin/env bash
# Start-up of the desktop program as a user sees it: from exec to the X map event of its first
# window, with the CPU time of all its threads and its memory at that moment (startup_probe), and
# the instructions executed until then, counted by callgrind (repeatable on a busy machine).
# The program runs under its own Xvfb, from a copy of the build's program folder whose settings
# show nine rows; the settings are put back before every start.
#
#   bash bench/startup/measure_startup.sh BUILD_DIR [RUNS] [PROBE]
#
# PROBE: a built startup_probe (default BUILD_DIR/bench/startup_probe). Prints one line per run
# and the callgrind total as instructions=N.
set -euo pipefail
build=$(cd "$1" && pwd)
runs=${2:-7}
probe=${3:-$build/bench/startup_probe}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cp -r "$source_dir/tables/." "$work/"
cp "$build/chronivo" "$work/"
cat >"$work/settings.ini" <<'INI'
MyLocal=Denmark, Copenhagen
Local1=United Kingdom, London
Local2=USA - New York, New York
Local3=Japan, Tokyo
Local4=India, New Delhi
Local5=Australia - New South Wales, Sydney
Local6=USA - California, Los Angeles
Local7=South Africa, Johannesburg
Local8=Germany, Berlin
SelectedEntries=1,2,3,4,5,6,7,8,9
FirstTime=0
UseAutomaticDownload=0
CHV_FollowSystemTzdata=0
INI

# A display of our own, so that other programs' windows do not count.
display=$((90 + $$ % 400))
while [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
mkdir -m 700 "$work/runtime"
export DISPLAY=":$display" TZ=Europe/Copenhagen QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"

for run in $(seq "$runs"); do
  cp "$work/settings.ini" "$work/timezone.ini"
  printf 'run=%s ' "$run"
  "$probe" "$work/chronivo"
done

cp "$work/settings.ini" "$work/timezone.ini"
"$probe" --callgrind-dump valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" \
  "$work/chronivo" >/dev/null 2>"$work/valgrind.log"
# The dump taken at the map event is the first numbered part.
dump=$(ls "$work"/callgrind.out.*[0-9] 2>/dev/null | head -1)
[ -n "$dump" ] || dump="$work/callgrind.out"
echo "instructions=$(awk '/^summary:|^totals:/ {print $2; exit}' "$dump")"
if [ -n "${KEEP_CALLGRIND:-}" ]; then cp "$dump" "$KEEP_CALLGRIND"; fi
