#!/usr/bin/env bash
# Fails when the engine needs anything of a layer above it: an include of
# their folders, Qt or SDL, a symbol that the window, the tournaments or the
# platform define, or a Qt or SDL library in the engine's test program.
# Takes the build folder (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

defined() { nm --defined-only "$@" 2>/dev/null | awk 'NF == 3 && $2 != "U" { print $3 }' | sort -u; }
needed() { nm -u "$1" | awk '$1 == "U" { print $2 }' | sort -u; }

engine=$build/libpoker_engine.a
above=("$build/libpoker_window.a" "$build/platform/libpoker_platform.a")
for lib in "$engine" "${above[@]}" "$build/tests/test_engine"; do
  [ -e "$lib" ] || { echo "check-layers: $lib is missing; build first" >&2; exit 2; }
done

status=0
from_above=$(comm -12 <(comm -23 <(needed "$engine") <(defined "$engine")) <(defined "${above[@]}"))
if [ -n "$from_above" ]; then
  echo "the engine library needs symbols of the layers above it:"
  echo "$from_above" | c++filt | sed 's/^/  /'
  status=1
fi
upward_includes=$(grep -rnE '#include[[:space:]]*[<"](presentation|tournament|platform|tests)/|#include[[:space:]]*[<"](sdimain\.h|Q[A-Za-z]+|SDL[^>"]*)[>"]' engine || true)
if [ -n "$upward_includes" ]; then
  echo "the engine includes files of the layers above it:"
  echo "$upward_includes" | sed 's/^/  /'
  status=1
fi
if ldd "$build/tests/test_engine" | grep -Ei 'libQt|libSDL'; then
  echo "test_engine links Qt or SDL"
  status=1
fi
[ "$status" = 0 ] && echo "layers: the engine needs nothing of the window, the tournaments, the platform, Qt or SDL"
exit "$status"
