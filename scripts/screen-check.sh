#!/usr/bin/env bash
# Runs the window for real under Xvfb and takes a screenshot in the middle of
# a busy wait: the picture and the text drawn before the wait must be on it.
# Clicks made during the wait must be handled after it. Needs xvfb,
# xdotool and imagemagick (apt).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build >/dev/null
cmake --build build -j8 --target screen_check >/dev/null
out=${1:-build/screen-check.png}
work=$(mktemp -d)
Xvfb :97 -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
(cd "$work" && DISPLAY=:97 QT_QPA_PLATFORM=xcb "$OLDPWD/build/tools/screen_check/screen_check" > log.txt 2>&1) &
app=$!
for _ in $(seq 100); do grep -q waiting "$work/log.txt" 2>/dev/null && break; sleep 0.1; done
sleep 1
DISPLAY=:97 import -window root "$out"
# Clicks made during the wait must be handled after it, in order.
DISPLAY=:97 xdotool mousemove 400 300 click 1 mousemove 410 310 click 3
wait $app
cat "$work/log.txt"
echo "screenshot: $out"
