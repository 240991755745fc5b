#!/usr/bin/env bash
# Checks that the folders of src/ include each other in one direction only: every
# `#include "folder/file.h"` of a file in src/ must name its own folder or one that the table
# below lets it use. A new include against the direction fails here, before it can grow a cycle.
set -euo pipefail
cd "$(dirname "$0")/.."

# Folder: the folders it may include. Lower rooms first; a room never uses one below it in
# this list, and the window rooms (shell, places, tools, options, net/windows) never use each
# other. shell holds the main window; app alone builds every window and wires them together.
core="base data engine"
windows_below="$core reports map settings net platform ui"
declare -A allowed=(
  [base]=""
  [data]="base"
  [engine]="base data"
  [reports]="$core"
  [map]="$core"
  [settings]="$core"
  [import]="$core reports"
  [net]="$core"
  [platform]="$core"
  [ui]="$core reports settings platform"
  [places]="$windows_below"
  [tools]="$windows_below"
  [options]="$windows_below"
  [net/windows]="$windows_below"
  [shell]="$windows_below import"
  [app]="$windows_below import shell places tools options net/windows"
  [cli]="$core reports map settings import net platform ui"
)

status=0
while IFS= read -r hit; do
  file=${hit%%:*}
  target=${hit#*#include \"}
  target=${target%%\"*}
  from=$(dirname "${file#src/}")
  to=$(dirname "$target")
  [ "$to" = "." ] || [ "$to" = "$from" ] && continue
  if [ -z "${allowed[$from]+set}" ]; then
    echo "$file: the folder $from has no line in scripts/check-layers.sh" >&2
    status=1
    continue
  fi
  if [[ " ${allowed[$from]} " != *" $to "* ]]; then
    echo "$file: $from may not include $target" >&2
    status=1
  fi
done < <(grep -rHo '^#include "[^"]*"' src)
exit $status
