#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, when any
# is missing. Runs apt through sudo unless already root.
set -euo pipefail

packages=(build-essential cmake pkg-config
          qt6-base-dev qt6-qpa-plugins libgl-dev
          libsdl2-mixer-dev
          fonts-liberation fonts-dejavu-core fonts-dejavu-extra fonts-urw-base35 fonts-ebgaramond
          libgtest-dev libgmock-dev libbenchmark-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
