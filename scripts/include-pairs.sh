#!/usr/bin/env bash
# Counts the includes of src/ per folder pair ("from -> to", a folder's includes of itself left
# out): the figures behind scripts/check-layers.sh's table. Usage: include-pairs.sh [CHECKOUT]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
grep -rHo '^#include "[^"]*/[^"]*"' src | while IFS= read -r hit; do
  file=${hit%%:*}
  target=${hit#*#include \"}
  target=${target%\"}
  from=$(dirname "${file#src/}")
  to=$(dirname "$target")
  [ "$from" = "$to" ] || echo "$from -> $to"
done | sort | uniq -c
