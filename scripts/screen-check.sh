#!/usr/bin/env bash
# Runs the window for real under Xvfb and takes a screenshot in the middle of
# a pause: the picture and the text drawn before the pause must be on it.
# Of the clicks made during the pause only the one on the kept strip
# (x 700 and more) is handled; a click after the pause is handled too.
# Needs xvfb, xdotool and imagemagick (apt).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build >/dev/null
cmake --build build -j6 --target screen_check >/dev/null
out=${1:-build/screen-check.png}
display=${2:-:97}
work=$(mktemp -d)
Xvfb $display -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
(cd "$work" && DISPLAY=$display QT_QPA_PLATFORM=xcb "$OLDPWD/build/tools/screen_check/screen_check" > log.txt 2>&1) &
app=$!
for _ in $(seq 100); do grep -q waiting "$work/log.txt" 2>/dev/null && break; sleep 0.1; done
sleep 1
DISPLAY=$display import -window root "$out"
# During the pause: one click to be dropped, one on the kept strip.
DISPLAY=$display xdotool mousemove 400 300 click 1 mousemove 750 310 click 1
for _ in $(seq 100); do grep -q "wait over" "$work/log.txt" && break; sleep 0.1; done
sleep 0.3
DISPLAY=$display xdotool mousemove 410 310 click 3
wait $app
cat "$work/log.txt"
if grep -q "at 400," "$work/log.txt" || ! grep -q "click 1 at 410," "$work/log.txt"; then
  echo "clicks during the pause were not handled as they should be" >&2
  exit 1
fi
echo "screenshot: $out"
