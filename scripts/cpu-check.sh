#!/usr/bin/env bash
# Measures the game's own CPU use in a real window under Xvfb: the process's
# user and system time from /proc over a stretch of play, as a share of one
# core. Two sessions: "impatient" clicks Call and Next hand again and again
# while the computers act at normal speed; "waiting" starts a hand and leaves
# the human to think. Needs xvfb and xdotool (apt).
#
#   scripts/cpu-check.sh [seconds] [display]     # after a build
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
display=${2:-:93}
run=$PWD/build/run
[ -x "$run/quorvel-poker" ] || { echo "build the game first" >&2; exit 1; }
tick=$(getconf CLK_TCK)

Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
app=
trap '[ -n "$app" ] && kill $app 2>/dev/null; kill $xvfb 2>/dev/null' EXIT
sleep 1
export DISPLAY=$display

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Clicks at client pixels of the game window (below its menu bar).
click() { xdotool mousemove --window "$wid" "$1" $(($2 + 20)) click 1; }

session() {
  local kind=$1
  (cd "$run" && SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb exec ./quorvel-poker >/dev/null 2>&1) &
  app=$!
  for _ in $(seq 50); do wid=$(xdotool search --pid "$app" --onlyvisible 2>/dev/null | head -1) && [ -n "$wid" ] && break; sleep 0.2; done
  sleep 1
  click 600 80          # Play: the window grows to the large layout and deals
  sleep 2
  local start end
  start=$(cpu_ticks "$app")
  local t0=$SECONDS
  while [ $((SECONDS - t0)) -lt "$seconds" ]; do
    if [ "$kind" = impatient ]; then
      click 300 405     # Call (or Check) under the bet panel
      sleep 0.15
      click 400 350     # Next hand, once the hand is over
      sleep 0.15
    else
      sleep 1
    fi
  done
  end=$(cpu_ticks "$app")
  kill "$app" 2>/dev/null; wait "$app" 2>/dev/null || true
  app=
  awk -v t="$((end - start))" -v hz="$tick" -v s="$seconds" -v k="$kind" \
    'BEGIN { printf "%-9s %5.1f %% of one core (%.2f s CPU in %d s)\n", k, 100 * t / hz / s, t / hz, s }'
}

session impatient
session waiting
