#!/usr/bin/env bash
# Builds the game and runs every test headless, twice: a normal build and one
# with AddressSanitizer and UndefinedBehaviorSanitizer. Stops with a non-zero
# status at the first failure (also when the engine needs a layer above it,
# scripts/check-layers.sh); ends with ctest's summary line of both runs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
jobs=$(nproc)
[ "$jobs" -le 8 ] || jobs=8   # the machine is shared

run_tests() {
  ctest --test-dir "$1" --output-on-failure -j"$jobs" 2>&1 | tee "$1/ctest-summary.log"
}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOKER_WERROR=ON
cmake --build build -j"$jobs"
scripts/check-layers.sh build
run_tests build

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DPOKER_SANITIZE=ON -DPOKER_WERROR=ON
cmake --build build-asan -j"$jobs"
scripts/check-layers.sh build-asan
export ASAN_OPTIONS=detect_leaks=0
run_tests build-asan

echo
echo "normal build:    $(grep -E 'tests passed' build/ctest-summary.log | tail -1)"
echo "sanitizer build: $(grep -E 'tests passed' build-asan/ctest-summary.log | tail -1)"
