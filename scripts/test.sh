#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"

build="$here/build-asan"
jobs=$(nproc)
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DBUSRIDER_SANITIZE=ON -DBUSRIDER_TESTS=ON -DBUSRIDER_WERROR=ON >/dev/null
cmake --build "$build" -j "$jobs"

# Each reader of service replies is fuzzed for a few seconds (clang, libFuzzer).
"$here/scripts/fuzz-smoke.sh"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build"
ctest --output-on-failure -j "$jobs" --timeout 600
