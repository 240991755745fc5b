#!/usr/bin/env bash
# Runs a command inside a desktop session of its own: a headless Weston compositor and a private
# D-Bus session bus, both in a temporary folder and both ended afterwards. Nothing of the
# machine's own session is used: its display, bus and runtime folder are not seen.
#
#   bash tests/scripts/desktop_session.sh COMMAND [ARGS...]
#
# Pictures the command saves go to $CHRONIVO_SCREENSHOT_DIR (default /tmp/chronivo-desktop).
# Fails when Weston or dbus-daemon is not installed: scripts/setup.sh installs both, and a
# desktop check that cannot run proves nothing.
set -uo pipefail

for tool in weston dbus-run-session; do
  if ! command -v "$tool" >/dev/null; then
    echo "desktop_session: $tool is not installed (scripts/setup.sh installs it)" >&2
    exit 1
  fi
done

runtime=$(mktemp -d "${TMPDIR:-/tmp}/chronivo-session-XXXXXX")
chmod 700 "$runtime"
weston_pid=
cleanup() {
  if [ -n "$weston_pid" ]; then
    kill "$weston_pid" 2>/dev/null
    wait "$weston_pid" 2>/dev/null
  fi
  rm -rf "$runtime"
}
trap cleanup EXIT

unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
export XDG_RUNTIME_DIR=$runtime
export CHRONIVO_SCREENSHOT_DIR=${CHRONIVO_SCREENSHOT_DIR:-/tmp/chronivo-desktop}
mkdir -p "$CHRONIVO_SCREENSHOT_DIR"

socket=chronivo-wayland
# Pixman draws the screen, so that weston-screenshooter (allowed by --debug) has a picture to take.
weston --backend=headless-backend.so --use-pixman --debug --socket="$socket" --idle-time=0 \
  --width=1280 --height=800 \
  >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$runtime/$socket" ] && break
  if ! kill -0 "$weston_pid" 2>/dev/null; then
    echo "desktop_session: weston did not start:" >&2
    cat "$runtime/weston.log" >&2
    exit 1
  fi
  sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
  echo "desktop_session: weston made no socket" >&2
  cat "$runtime/weston.log" >&2
  exit 1
fi

export WAYLAND_DISPLAY=$socket
export QT_QPA_PLATFORM=wayland
# A desktop of no particular make, so that Qt's own D-Bus tray is what shows the icon.
export XDG_CURRENT_DESKTOP=
dbus-run-session -- "$@"
