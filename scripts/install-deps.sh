#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Idempotent: only what is missing is installed, and nothing is done when all is there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libcurl4-openssl-dev libsqlite3-dev libxml2-dev libplist-dev
  nlohmann-json3-dev libcpp-httplib-dev
  libcairo2-dev libpango1.0-dev libsdl2-dev
  libzxing-dev liblitehtml-dev libqrencode-dev
  fonts-noto-cjk
)
# JPEG pictures shown to the QR scanner.
packages+=(libjpeg-dev)
# The test command's build: Ninja, the lld linker, and Python to plan the unity batches.
packages+=(ninja-build lld python3)

missing=()
for pkg in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
