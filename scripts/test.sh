#!/usr/bin/env bash
# Installs what is needed, builds the debug build (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
[ "$jobs" -gt 4 ] && jobs=4
cmake --preset debug >/dev/null
cmake --build --preset debug -j"$jobs"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --preset debug -j"$jobs"
# The browser build, when one is there (scripts/web.sh makes it; CI does).
if [ -f build/web/vetclinic.wasm ]; then
  bash scripts/web-test.sh
fi
