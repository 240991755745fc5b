#!/usr/bin/env bash
# Checks that every C++ file in src/, tests/, bench/ and fuzz/ is laid out as .clang-format says.
# Lists the files that differ and exits 1 when there are any; scripts/format.sh rewrites them.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/clang-format-files.sh

# One clang-format for a batch of files, a batch per processor at once; each file that differs
# is named in a "file:line:col: error: code should be clang-formatted" line.
report=$(printf '%s\0' "${CXX_FILES[@]}" |
  xargs -0 -n 40 -P "$(nproc)" "$CLANG_FORMAT" --style=file --dry-run -Werror 2>&1 || true)
mapfile -t differ < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' \
  <<<"$report" | LC_ALL=C sort -u)
if [ ${#differ[@]} -eq 0 ] && grep -q . <<<"$report"; then
  # clang-format failed in another way (a file it cannot read, say).
  echo "$report" >&2
  exit 1
fi

if [ ${#differ[@]} -eq 0 ]; then
  echo "Format: all ${#CXX_FILES[@]} C++ files match .clang-format"
  exit 0
fi
echo "Format: ${#differ[@]} of ${#CXX_FILES[@]} C++ files differ from .clang-format" \
     "(bash scripts/format.sh rewrites them):"
printf '  %s\n' "${differ[@]}"
exit 1
