#!/usr/bin/env bash
# Configures and builds Chronivo into build/ (a working program folder). Arguments go to CMake,
# e.g. -DCHRONIVO_WERROR=ON.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build build -j "$(nproc)"
