#!/usr/bin/env bash
# Builds two revisions of the game, each from its own exported tree, plays the
# same seeded hands with both (hand_logs) and compares their action and
# screen logs. Prints "identical" and exits 0 when every log matches; else
# shows where they part and exits 1.
#
#   tools/hand_logs/compare_revisions.sh <base-revision> [<revision>]   (default HEAD)
#
# Both revisions must hold tools/hand_logs. Built revisions and their logs
# are kept by commit under $HAND_LOGS_CACHE (default /tmp/hand_logs.$USER),
# so comparing against the same base again builds only the new side.
set -euo pipefail
cd "$(git rev-parse --show-toplevel)"

[ $# -ge 1 ] || { sed -n '2,11p' "$0"; exit 2; }
cache=${HAND_LOGS_CACHE:-/tmp/hand_logs.$(id -un)}
jobs=${JOBS:-6}
mkdir -p "$cache"

logs_of() {
  local sha dir
  sha=$(git rev-parse --verify "$1^{commit}")
  dir=$cache/$sha
  if [ ! -f "$dir/logs/done" ]; then
    rm -rf "$dir/logs"
    if [ ! -d "$dir/src" ]; then
      mkdir -p "$dir/src.tmp"
      git archive "$sha" | tar -x -C "$dir/src.tmp"
      mv "$dir/src.tmp" "$dir/src"
    fi
    local launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S "$dir/src" -B "$dir/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
    cmake --build "$dir/build" -j"$jobs" --target hand_logs >"$dir/build.log" 2>&1 ||
      { echo "build of $1 failed, see $dir/build.log" >&2; exit 2; }
    mkdir -p "$dir/logs"
    # No sound device: every sound is logged as not played and nothing waits.
    (cd "$dir/build/run" &&
       QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=none ../tools/hand_logs/hand_logs "$dir/logs" \
       >"$dir/logs/summary" 2>/dev/null)
    touch "$dir/logs/done"
  fi
  echo "$dir/logs"
}

base=$(logs_of "$1")
other=$(logs_of "${2:-HEAD}")
echo "$1: $(cat "$base/summary"); ${2:-HEAD}: $(cat "$other/summary")"
same=1
for log in actions.log screen.log; do
  if ! cmp -s "$base/$log" "$other/$log"; then
    same=0
    echo "$log differs:"
    diff "$base/$log" "$other/$log" | head -20
  fi
done
if [ "$same" = 1 ]; then
  echo "identical"
else
  exit 1
fi
