#!/usr/bin/env bash
# Builds the game for the browser into build/web/ (index.html, page.js, vetclinic.js, .wasm,
# .data, the web app manifest, icons and service worker, each with a .gz and a .br copy).
# Installs what it needs (emscripten, chromium for the web test, the Debian source
# entries for apt-get source), builds the libraries once into a cached prefix
# (scripts/web/deps.sh), then the game with emscripten. Serve build/web over HTTP (the
# page cannot run from file://) with scripts/web-serve.sh, which sends the compressed copies.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
packages=(emscripten chromium dpkg-dev tcl python3 fonttools brotli)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -ne 0 ]; then
  echo "web: installing ${missing[*]}"
  $SUDO apt-get update
  $SUDO apt-get install -y -o DPkg::Lock::Timeout=300 "${missing[@]}"
fi

# apt-get source needs deb-src entries beside the machine's deb ones.
if ! apt-get source -qq --print-uris libsdl2 >/dev/null 2>&1; then
  echo "web: adding the Debian source entries"
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      $SUDO tee /etc/apt/sources.list.d/vetclinic-deb-src.sources >/dev/null
  else
    grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      $SUDO tee /etc/apt/sources.list.d/vetclinic-deb-src.list >/dev/null
  fi
  $SUDO apt-get update
fi

# Debian's emscripten finds its node modules here (needed with a node from elsewhere).
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
bash scripts/web/deps.sh

jobs=$(nproc); [ "$jobs" -gt 8 ] && jobs=8
jobs=${VET_WEB_JOBS:-$jobs}
# The published folder holds the page and nothing else (the test page and its scripts are
# in build/web-obj/web-test).
rm -rf build/web/examples build/web/tests
cmake -S . -B build/web-obj -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" -DVET_WEB_OUT="$PWD/build/web" >/dev/null
cmake --build build/web-obj -j"$jobs"
echo "web: the page is in build/web; serve it with scripts/web-serve.sh"
