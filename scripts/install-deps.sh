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

# Another install or an automatic update may hold the package manager's
# locks: wait for them (up to ten minutes) instead of failing at once.
wait_for_lock=(-o DPkg::Lock::Timeout=600)
# The package lists' lock is not covered by that wait in every apt, so the
# update is tried again while it fails, for as long.
for attempt in $(seq 60); do
  "${as_root[@]}" apt-get "${wait_for_lock[@]}" update && break
  [ "$attempt" -eq 60 ] && exit 1
  echo "apt-get update failed (the package lists may be locked); trying again in 10 seconds" >&2
  sleep 10
done
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${wait_for_lock[@]}" install -y --no-install-recommends \
  "${missing[@]}"
