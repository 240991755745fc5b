#!/usr/bin/env bash
# Sets everything up, builds and runs every test; then the same tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and a short run of every fuzz target.
#   CHRONIVO_FUZZ_SECONDS  seconds per fuzz target (default 15; 0 skips the fuzz run)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/check-format.sh
bash scripts/check-layers.sh
bash scripts/build.sh -DCHRONIVO_WERROR=ON
jobs=$(nproc)
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")

# The sanitizer build in build-asan/: every test but the proof of the shipped tables against
# the IANA database, which takes a quarter of an hour there and checks data, not memory; the
# engine's comparison with its reference asks a quarter of the shipped places there.
launcher=()
if command -v ccache >/dev/null; then
  # Precompiled headers are cached only with these sloppiness settings (see ccache's manual).
  ccache="env;CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;ccache"
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER="$ccache" -DCMAKE_C_COMPILER_LAUNCHER="$ccache")
fi
# Built with clang: with the sanitizers it compiles the project in about a third of GCC's time,
# and its UndefinedBehaviorSanitizer also checks floating-point numbers converted out of range.
# -O1 -g1 keeps the reports' line numbers and compiles much faster than full debug info.
cmake -S . -B build-asan -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1" -DCHRONIVO_SANITIZE=ON \
  -DCHRONIVO_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build build-asan -j "$jobs"
(cd build-asan &&
  QT_QPA_PLATFORM=offscreen \
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions="$(pwd)/../tests/lsan.supp" \
  ctest --output-on-failure -j "$jobs")

# Every fuzz target for a short time, so that a reader that starts to crash shows here.
seconds=${CHRONIVO_FUZZ_SECONDS:-15}
if [ "$seconds" != 0 ]; then
  CHRONIVO_FUZZ_JOBS=$jobs bash scripts/fuzz.sh all "$seconds"
fi
