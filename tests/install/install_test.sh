#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what the installed program gives: the
# layout, the desktop menu entry and its icon, the manual pages, chronivo-cli working from the
# prefix, and the program started by the menu entry's command.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install"; }

# The executables, and beside them under share/chronivo exactly the files the build copies next
# to the executables in the build folder.
for exe in chronivo chronivo-cli; do
  [ -x "$prefix/bin/$exe" ] || fail "bin/$exe is missing or not executable"
done
diff <(cd "$source/tables" && find . -type f | sort) \
  <(cd "$prefix/share/chronivo" && find . -type f -not -path './translations/*' | sort) \
  || fail "share/chronivo differs from tables/"
# The windows' translations, one compiled file for each translation in the sources.
for ts in "$source"/translations/chronivo_*.ts; do
  qm=$(basename "$ts" .ts).qm
  [ -s "$prefix/share/chronivo/translations/$qm" ] || fail "translations/$qm is missing"
done
[ -s "$prefix/share/chronivo/help/index.html" ] || fail "the help page is missing"

# The menu entry: valid, starting the installed program, with an icon the theme finds.
desktop=$prefix/share/applications/chronivo.desktop
[ -f "$desktop" ] || fail "share/applications/chronivo.desktop is missing"
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (scripts/setup.sh installs desktop-file-utils)"
desktop-file-validate "$desktop" || fail "chronivo.desktop does not validate"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ "$exec_line" = "$prefix/bin/chronivo" ] || fail "Exec=$exec_line, expected $prefix/bin/chronivo"
icon=$(sed -n 's/^Icon=//p' "$desktop")
for f in scalable/apps/$icon.svg 48x48/apps/$icon.png 256x256/apps/$icon.png; do
  [ -s "$prefix/share/icons/hicolor/$f" ] || fail "icon $f is missing"
done

# The manual pages.
for page in chronivo chronivo-cli; do
  [[ $(head -1 "$prefix/share/man/man1/$page.1") == .TH\ * ]] || fail "man page $page.1 is missing"
done

# chronivo-cli from the prefix, started from another folder: its help, and a real conversion
# with the installed tables.
cd "$work"
# (Output taken whole first: grep -q would stop reading and, with pipefail, a SIGPIPE in the
# writer would count as a failure.)
help=$("$prefix/bin/chronivo-cli" --help) || fail "chronivo-cli --help exits with an error"
grep -q '^usage: chronivo-cli' <<<"$help" || fail "chronivo-cli --help"
out=$("$prefix/bin/chronivo-cli" convert "Denmark, Copenhagen" --utc "2008-07-01 12:00:00") \
  || fail "chronivo-cli convert from the prefix: $out"
grep -qx 'local=2008-07-01 14:00:00' <<<"$out" || fail "chronivo-cli convert gave: $out"
"$prefix/bin/chronivo-cli" check >/dev/null || fail "chronivo-cli check finds problems in the installed tables"

# The program as the menu entry starts it, from a read-only prefix as a user without any right
# to it (root ignores permissions, so root runs it as nobody), on the offscreen platform with an
# empty home: it keeps running until asked to end, then saves its settings in the user's data
# folder and ends cleanly.
chmod -R a-w "$prefix"
home=$work/home
mkdir -p "$home/run"
chmod 700 "$home/run"
run_as=()
if [ "$(id -u)" -eq 0 ]; then
  chmod 755 "$work"
  chown -R nobody "$home"
  run_as=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
fi
# shellcheck disable=SC2086  # the Exec line is split into its words as the desktop does
env HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
  XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=offscreen "${run_as[@]}" $exec_line >"$work/gui.log" 2>&1 &
pid=$!
# Start-up has read the tables once HistoricError.txt is in the user's data folder; a loaded
# machine may take a while.
data=$home/.local/share/chronivo
for _ in $(seq 60); do
  [ -f "$data/HistoricError.txt" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.5
done
sleep 1
kill -0 "$pid" 2>/dev/null || { cat "$work/gui.log"; fail "the program ended by itself after start"; }
[ -f "$data/HistoricError.txt" ] || fail "start-up wrote no HistoricError.txt in the user's data folder"
[ ! -s "$data/HistoricError.txt" ] || fail "the installed tables have errors: $(head -3 "$data/HistoricError.txt")"
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { cat "$work/gui.log"; fail "the program ended with status $status on SIGTERM"; }
[ -s "$data/timezone.ini" ] || fail "no timezone.ini in the user's data folder"
echo "install layout, menu entry, manual pages, chronivo-cli and the program from $prefix: ok"
