#!/usr/bin/env bash
# Lays out every C++ file in src/, tests/, bench/ and fuzz/ as .clang-format says (in place).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/clang-format-files.sh
"$CLANG_FORMAT" --style=file -i "${CXX_FILES[@]}"
echo "Formatted ${#CXX_FILES[@]} C++ files with $("$CLANG_FORMAT" --version)"
