#!/usr/bin/env bash
# The windows' translations (translations/chronivo_LANG.ts) against the texts in the code.
#   translations.sh update   brings every .ts up to date with the code: new texts come in
#                            unfinished, texts no longer in the code are dropped
#   translations.sh check    fails when a .ts lacks a text of the code, holds one the code no
#                            longer has, or has a translation not yet finished (the .ts files
#                            are left as they are)
# lupdate comes from qt6-l10n-tools (scripts/setup.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-}
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate=$(command -v lupdate6 || command -v lupdate || true)
[ -n "$lupdate" ] || { echo "lupdate not found (scripts/setup.sh installs qt6-l10n-tools)" >&2; exit 1; }

# Every folder with window code; the engine's texts reach the windows through src/ui.
sources=(src/ui src/shell src/tools src/places src/options src/net/windows src/platform src/app)
# Without line numbers, so that moving code leaves the .ts files alone.
options=(-I src -locations none -extensions cpp,h -silent)

case "$mode" in
  update)
    "$lupdate" "${options[@]}" -no-obsolete "${sources[@]}" -ts translations/chronivo_*.ts
    ;;
  check)
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    status=0
    for ts in translations/chronivo_*.ts; do
      copy=$work/$(basename "$ts")
      cp "$ts" "$copy"
      "$lupdate" "${options[@]}" "${sources[@]}" -ts "$copy" >/dev/null
      if ! cmp -s "$ts" "$copy"; then
        echo "FAIL: $ts is not up to date with the code (run: bash scripts/translations.sh update):"
        diff "$ts" "$copy" | head -40 || true
        status=1
      fi
      # The file as lupdate leaves it: every message translated, none left over.
      left=$(grep -c -E 'type="(unfinished|vanished|obsolete)"' "$copy" || true)
      if [ "$left" != 0 ]; then
        echo "FAIL: $ts has $left unfinished or vanished messages:"
        grep -B3 -E 'type="(unfinished|vanished|obsolete)"' "$copy" | grep '<source>' | head -40 || true
        status=1
      fi
    done
    exit $status
    ;;
  *)
    echo "usage: translations.sh update|check" >&2
    exit 2
    ;;
esac
