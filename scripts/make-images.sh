#!/usr/bin/env bash
# Rebuilds the application's pictures and tones (Resources/images, Resources/sounds)
# with the resource tool. Usage: scripts/make-images.sh [build-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="${1:-$here/build-tools}"

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUSRIDER_TOOLS=ON \
  -DBUSRIDER_TESTS=OFF -DBUSRIDER_SIM=OFF >/dev/null
cmake --build "$build" --target make-images -j "$(nproc)"

# Start from empty folders so that a picture dropped from the tool does not linger.
rm -rf "$here/Resources/images" "$here/Resources/sounds"
"$build/tools/make-images/make-images" "$here/Resources"
