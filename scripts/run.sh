#!/usr/bin/env bash
# Builds the application and bus-sim, starts bus-sim on the loopback port that
# Resources/Config.plist names, and runs the application against it: in a window
# when a display is usable, otherwise headless with the demo script, writing its
# screenshots to a folder it prints. When the application ends, bus-sim is stopped.
# Arguments are passed on to the application.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"

# The build is made for a quick first run, as the test command's is: clang, Ninja, unity
# batches and lld. Release: the rider gets an optimised application, and without debug
# information the first build takes a few minutes of CPU rather than an hour.
build="$here/build"
# A folder configured with another generator or compiler cannot be switched in place.
if [ -f "$build/CMakeCache.txt" ] && { ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$build/CMakeCache.txt" ||
  ! grep -q '^CMAKE_CXX_COMPILER:.*clang++$' "$build/CMakeCache.txt"; }; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
CC=clang CXX=clang++ cmake -G Ninja -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUSRIDER_TESTS=OFF \
  -DBUSRIDER_UNITY=ON -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld >/dev/null
cmake --build "$build" -j "$(nproc)" --target busrider bus-sim busrider_resources

# The port of the configured service root (http://127.0.0.1:PORT/).
port=$(sed -n 's|.*<string>http://127\.0\.0\.1:\([0-9][0-9]*\)/</string>.*|\1|p' "$build/Resources/Config.plist" | head -n 1)
port=${port:-18080}

sim_log="$build/bus-sim.log"
"$build/sim/bus-sim" --port "$port" --seed 1 >"$sim_log" 2>&1 &
sim_pid=$!
stop_sim() {
  kill "$sim_pid" 2>/dev/null || true
  wait "$sim_pid" 2>/dev/null || true
}
trap stop_sim EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

for _ in $(seq 1 100); do
  if grep -q '^listening on' "$sim_log" 2>/dev/null; then break; fi
  if ! kill -0 "$sim_pid" 2>/dev/null; then
    echo "bus-sim did not start on 127.0.0.1:$port (is the port taken?):" >&2
    cat "$sim_log" >&2
    exit 1
  fi
  sleep 0.1
done
if ! grep -q '^listening on' "$sim_log"; then
  echo "bus-sim did not report its port within 10 s; see $sim_log" >&2
  exit 1
fi
echo "bus-sim answers on 127.0.0.1:$port (log: $sim_log)"

status=0
if "$build/busrider" --probe-window 2>/dev/null; then
  "$build/busrider" --resources "$build/Resources" "$@" || status=$?
else
  shots="$build/demo-shots"
  data="$build/demo-data"
  rm -rf "$shots" "$data"
  echo "No display here: running the demo script headless."
  "$build/busrider" --headless --script "$here/scripts/demo.script" --resources "$build/Resources" \
    --data "$data" --shots "$shots" "$@" || status=$?
  echo "Screenshots of the demo are in $shots"
fi
exit "$status"
