#!/usr/bin/env bash
# Sourced by the desktop program's benchmarks: a program folder of its own in $work (the shipped
# tables, the build's chronivo, settings.ini showing nine rows; copy it to timezone.ini before
# each start) and an Xvfb of its own, so that other programs' windows do not count. Exports
# DISPLAY and the rest of the environment the program runs in; the EXIT trap stops the Xvfb,
# stops $app_pid when it is set, and removes $work.
#
#   build=... source_dir=... source bench/program_under_xvfb.sh

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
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

display=$((90 + $$ % 400))
while [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
mkdir -m 700 "$work/runtime"
export DISPLAY=":$display" TZ=Europe/Copenhagen QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
