#!/usr/bin/env bash
# Installs what is needed, builds the game (release) and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display here: run it headless with  build/release/vetclinic --headless --seconds 10 --screenshot 9:shot.png  or in a virtual display with  xvfb-run -a build/release/vetclinic"
  exit 0
fi
exec build/release/vetclinic "$@"
