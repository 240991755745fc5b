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

source "$source_dir/bench/program_under_xvfb.sh"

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
