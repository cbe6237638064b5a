#!/usr/bin/env bash
# Builds the game and starts it in its run folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target quorvel-poker
cd build/run
exec ./quorvel-poker
