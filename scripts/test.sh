#!/usr/bin/env bash
# Sets everything up, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# The layout check reports only until the tree has been formatted once; then "|| true" goes.
bash scripts/check-format.sh || true
bash scripts/build.sh -DCHRONIVO_WERROR=ON
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
