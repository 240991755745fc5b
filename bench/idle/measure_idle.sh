#!/usr/bin/env bash
# What the desktop program costs while it only shows its clocks: nine rows with seconds, under an
# Xvfb of its own, left alone for a while after its window came up. Reports, over the measured
# time, the CPU time of all its threads (the scheduler's count in /proc/PID/task/*/schedstat,
# and the coarser utime + stime), the instructions it ran in
# user space (perf stat, when perf may count this process), and its wake-ups: the voluntary
# context switches of every thread, each one a sleep that something ended.
#
#   [WARMUP=S] bash bench/idle/measure_idle.sh BUILD_DIR [SECONDS] [RUNS]
#
# WARMUP: seconds between the start and the measurement (default 8). The rows' time labels keep
# the pieces of text they drew (the seconds come round every minute), so a warm-up of more than
# a minute measures the steady state and a short one includes their first drawing.
# Prints one line per run: cpu_s= (scheduler's count), cpu_ticks_s= (utime + stime), wakeups=,
# wakeups_per_s=, main_wakeups_per_s=, instructions= (n/a where the machine has no counters).
# CPU time and instruction counts stay comparable on a busy machine; wall time does not.
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=${2:-60}
runs=${3:-1}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

source "$source_dir/bench/program_under_xvfb.sh"

ticks=$(getconf CLK_TCK)
# utime + stime of the whole process, in clock ticks (coarse: 10 ms each).
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# The time its threads spent on a CPU, in nanoseconds (the scheduler's own count, exact).
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{n += $1} END {print n}'; }
# Voluntary context switches summed over the threads; the main thread's alone with "main".
switches() {
  local total=0 n
  for status in /proc/"$1"/task/*/status; do
    if [ "${2:-}" = main ] && [ "$status" != "/proc/$1/task/$1/status" ]; then continue; fi
    n=$(awk '/^voluntary_ctxt_switches/ {print $2}' "$status" 2>/dev/null || echo 0)
    total=$((total + ${n:-0}))
  done
  echo "$total"
}

for run in $(seq "$runs"); do
  cp "$work/settings.ini" "$work/timezone.ini"
  "$work/chronivo" >/dev/null 2>&1 &
  app_pid=$!
  # Start-up and the first seconds after it (the window mapped) are not idle.
  sleep "${WARMUP:-8}"
  c0=$(cpu_ticks "$app_pid")
  n0=$(cpu_ns "$app_pid")
  s0=$(switches "$app_pid")
  m0=$(switches "$app_pid" main)
  instructions=n/a
  if perf stat -x, -e instructions:u -p "$app_pid" -o "$work/perf.txt" -- sleep "$seconds" \
    2>/dev/null; then
    instructions=$(awk -F, '/instructions/ {print $1; exit}' "$work/perf.txt")
  else
    sleep "$seconds"
  fi
  c1=$(cpu_ticks "$app_pid")
  n1=$(cpu_ns "$app_pid")
  s1=$(switches "$app_pid")
  m1=$(switches "$app_pid" main)
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=
  awk -v run="$run" -v c=$((c1 - c0)) -v t="$ticks" -v n=$((n1 - n0)) -v s=$((s1 - s0)) \
    -v m=$((m1 - m0)) -v d="$seconds" -v i="$instructions" \
    'BEGIN {printf "run=%s seconds=%d cpu_s=%.4f cpu_ticks_s=%.2f wakeups=%d wakeups_per_s=%.2f main_wakeups_per_s=%.2f instructions=%s\n", run, d, n / 1e9, c / t, s, s / d, m / d, i}'
done
