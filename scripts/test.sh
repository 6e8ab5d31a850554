#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
# The build is made for a fresh start: clang (it compiles this code base more than twice as
# fast as GCC), unity batches (cmake/Unity.cmake), Ninja, lld, and line tables only for
# debug information (enough for the sanitizers' stack traces). The benchmarks are built too,
# so that they keep up with the code, but not run: they measure a Release build. The fuzz
# smoke builds and runs while ctest runs, since the integration cases mostly wait on the clock.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"

build="$here/build-test"
jobs=$(nproc)
# A folder configured with another compiler cannot be switched in place.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang++$' "$build/CMakeCache.txt"; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
CC=clang CXX=clang++ cmake -G Ninja -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DBUSRIDER_SANITIZE=ON -DBUSRIDER_TESTS=ON -DBUSRIDER_BENCH=ON -DBUSRIDER_WERROR=ON -DBUSRIDER_UNITY=ON \
  -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld >/dev/null
cmake --build "$build" -j "$jobs"

# Each reader of service replies is fuzzed for a few seconds (clang, libFuzzer).
fuzz_log="$here/build-fuzz.log"
"$here/scripts/fuzz-smoke.sh" >"$fuzz_log" 2>&1 &
fuzz_pid=$!

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
tests_status=0
(cd "$build" && ctest --output-on-failure -j "$((jobs * 3 / 2))" --timeout 600) || tests_status=$?

fuzz_status=0
wait "$fuzz_pid" || fuzz_status=$?
cat "$fuzz_log"
if [ "$tests_status" -ne 0 ]; then exit "$tests_status"; fi
exit "$fuzz_status"
