#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each for a few
# seconds from its seeds: the reply readers from the reply samples in
# tests/fixtures/replies, the plist, archive and script readers from
# fuzz/seeds (plus the application's own plists and demo script). Crashes and
# sanitizer findings fail the script. The targets run side by side.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build-fuzz"
seconds="${FUZZ_SECONDS:-5}"
reply_targets=(fuzz_line_replies fuzz_realtime_replies fuzz_information_replies fuzz_ad_replies)
targets=("${reply_targets[@]}" fuzz_plist_reader fuzz_value_archive fuzz_script_reader)

# Prints the seed files of a target, then its dictionary on the last line.
seeds_of() {
  case "$1" in
    fuzz_plist_reader)
      printf '%s\n' "$here"/fuzz/seeds/plist/* "$here"/Resources/*.plist "$here/fuzz/plist.dict" ;;
    fuzz_value_archive)
      printf '%s\n' "$here"/fuzz/seeds/archive/* "$here/fuzz/archive.dict" ;;
    fuzz_script_reader)
      printf '%s\n' "$here"/fuzz/seeds/script/* "$here"/scripts/*.script "$here/fuzz/script.dict" ;;
    *)
      printf '%s\n' "$here"/tests/fixtures/replies/*.json "$here/fuzz/replies.dict" ;;
  esac
}

# A folder configured for another generator (the script once used Make) starts afresh.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$build/CMakeCache.txt"; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
CC=clang CXX=clang++ cmake -G Ninja -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DBUSRIDER_UNITY=ON \
  -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DBUSRIDER_FUZZ=ON -DBUSRIDER_TESTS=OFF -DBUSRIDER_SIM=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Runs one target from its seeds for the set time; its output goes to its log.
fuzz() {
  local target=$1 corpus="$build/corpus/$1" files dict
  mkdir -p "$corpus"
  mapfile -t files < <(seeds_of "$target")
  dict="${files[-1]}"
  unset 'files[-1]'
  cp "${files[@]}" "$corpus/"
  "$build/fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=2048 \
    -dict="$dict" -artifact_prefix="$build/$target-" "$corpus" >"$build/$target.log" 2>&1
}

# The targets run side by side, each on one core.
declare -A pids
for target in "${targets[@]}"; do
  fuzz "$target" &
  pids[$target]=$!
done
failed=0
for target in "${targets[@]}"; do
  status=0
  wait "${pids[$target]}" || status=$?
  log="$build/$target.log"
  echo "== $target (${seconds}s)"
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$log" >&2
    echo "$target found a failure (exit $status); the input is in $build/$target-*" >&2
    failed=$status
    continue
  fi
  grep -E "^#[0-9]+.*DONE" "$log" || tail -n 1 "$log"
done
if [ "$failed" -ne 0 ]; then
  exit "$failed"
fi
echo "fuzz smoke: ${#targets[@]} targets ran clean"
