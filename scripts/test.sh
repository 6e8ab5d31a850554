#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
# The build is made for a fresh start: unity batches (cmake/Unity.cmake), Ninja, lld, and
# line tables only for debug information (enough for the sanitizers' stack traces).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"

build="$here/build-test"
jobs=$(nproc)
cmake -G Ninja -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DBUSRIDER_SANITIZE=ON -DBUSRIDER_TESTS=ON -DBUSRIDER_WERROR=ON -DBUSRIDER_UNITY=ON \
  -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld >/dev/null
cmake --build "$build" -j "$jobs"

# Each reader of service replies is fuzzed for a few seconds (clang, libFuzzer).
"$here/scripts/fuzz-smoke.sh"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build"
ctest --output-on-failure -j "$jobs" --timeout 600
