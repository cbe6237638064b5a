#!/usr/bin/env bash
# Fails when a library needs anything of a layer above it: the engine an
# include of the folders above it, Qt or SDL, a symbol that the tournaments,
# the window or the platform define, or a Qt or SDL library in the engine's
# test program; the tournaments an include of presentation/, platform/,
# sdimain.h, Qt or SDL, or a symbol of the window, the platform, Qt or SDL,
# or a Qt or SDL library in the test program of the tournament logic alone.
# Takes the build folder (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

defined() { nm --defined-only "$@" 2>/dev/null | awk 'NF == 3 && $2 != "U" { print $3 }' | sort -u; }
needed() { nm -u "$1" | awk '$1 == "U" { print $2 }' | sort -u; }
# Symbols of Qt (classes Q..., functions q...) and of SDL and SDL_mixer.
qt_or_sdl() { grep -E '^(_ZN?K?[0-9]+Q[A-Z]|_Z[0-9]+q[A-Z]|q[A-Z]|SDL_|Mix_)' || true; }

engine=$build/libpoker_engine.a
tournament=$build/libpoker_tournament.a
window=("$build/libpoker_window.a" "$build/platform/libpoker_platform.a")
for lib in "$engine" "$tournament" "${window[@]}" "$build/tests/test_engine" "$build/tests/test_tournament_rules"; do
  [ -e "$lib" ] || { echo "check-layers: $lib is missing; build first" >&2; exit 2; }
done

status=0
report() {  # what, findings, [demangle]
  [ -n "$2" ] || return 0
  echo "$1:"
  if [ "${3:-}" = demangle ]; then echo "$2" | c++filt | sed 's/^/  /'; else echo "$2" | sed 's/^/  /'; fi
  status=1
}

engine_open=$(comm -23 <(needed "$engine") <(defined "$engine"))
report "the engine library needs symbols of the layers above it" \
  "$(comm -12 <(echo "$engine_open") <(defined "$tournament" "${window[@]}"))" demangle
report "the engine library needs Qt or SDL" "$(echo "$engine_open" | qt_or_sdl)" demangle
report "the engine includes files of the layers above it" \
  "$(grep -rnE '#include[[:space:]]*[<"](presentation|tournament|platform|tests)/|#include[[:space:]]*[<"](sdimain\.h|Q[A-Za-z]+|SDL[^>"]*)[>"]' engine || true)"
if ldd "$build/tests/test_engine" | grep -Ei 'libQt|libSDL'; then
  echo "test_engine links Qt or SDL"
  status=1
fi

tournament_open=$(comm -23 <(needed "$tournament") <(defined "$tournament" "$engine"))
report "the tournament library needs symbols of the window or the platform" \
  "$(comm -12 <(echo "$tournament_open") <(defined "${window[@]}"))" demangle
report "the tournament library needs Qt or SDL" "$(echo "$tournament_open" | qt_or_sdl)" demangle
report "the tournaments include files of the layers above them" \
  "$(grep -rnE '#include[[:space:]]*[<"](presentation|platform|tests)/|#include[[:space:]]*[<"](sdimain\.h|Q[A-Za-z]+|SDL[^>"]*)[>"]' tournament || true)"

if ldd "$build/tests/test_tournament_rules" | grep -Ei 'libQt|libSDL'; then
  echo "test_tournament_rules links Qt or SDL"
  status=1
fi

[ "$status" = 0 ] && echo "layers: the engine needs nothing of the tournaments, the window, the platform, Qt or SDL;" \
  "the tournaments nothing of the window, the platform, Qt or SDL"
exit "$status"
