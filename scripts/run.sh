#!/usr/bin/env bash
# Builds the application and runs it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"

build="$here/build"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUSRIDER_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target busrider bus-sim busrider_resources

exec "$build/busrider" --resources "$build/Resources" "$@"
