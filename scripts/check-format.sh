#!/usr/bin/env bash
# Checks that every C++ file in src/, tests/, bench/ and fuzz/ is laid out as .clang-format says.
# Lists the files that differ and exits 1 when there are any; scripts/format.sh rewrites them.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/clang-format-files.sh

differ=()
for f in "${CXX_FILES[@]}"; do
  if ! "$CLANG_FORMAT" --style=file "$f" | cmp -s - "$f"; then differ+=("$f"); fi
done

if [ ${#differ[@]} -eq 0 ]; then
  echo "Format: all ${#CXX_FILES[@]} C++ files match .clang-format"
  exit 0
fi
echo "Format: ${#differ[@]} of ${#CXX_FILES[@]} C++ files differ from .clang-format" \
     "(bash scripts/format.sh rewrites them):"
printf '  %s\n' "${differ[@]}"
exit 1
