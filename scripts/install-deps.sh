#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Quick when everything is present; uses sudo only when not root.
set -euo pipefail

packages=(
  g++ make cmake ninja-build pkg-config
  libsdl2-dev console-setup-linux libpng-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libpolyclipping-dev libgeos-dev libboost-dev
  clang-14 libclang-rt-14-dev
  xvfb xdotool x11-apps imagemagick libxml2-utils
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
