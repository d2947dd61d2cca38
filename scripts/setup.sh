#!/usr/bin/env bash
# Installs every Debian package the project needs (skipping what is installed).
set -euo pipefail
packages=(
  build-essential cmake pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev zlib1g-dev
  libbox2d-dev libsqlite3-dev libvorbis-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-dejavu-core fonts-noto-cjk fonts-noto-color-emoji python3 fonttools
  xvfb xauth clang-format
  desktop-file-utils appstream lintian help2man man-db
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages are installed"
  exit 0
fi
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# A fresh machine's automatic updates may hold the package locks at first boot: wait for them
# (up to ten minutes) rather than fail at once. apt waits for the install lock itself; for the
# package lists' lock, which `apt-get update` takes, it does not, so that one is tried again.
lock=(-o DPkg::Lock::Timeout=600)
err=$(mktemp)
trap 'rm -f "$err"' EXIT
for waited in $(seq 0 5 600); do
  if $SUDO apt-get "${lock[@]}" update 2>"$err"; then
    break
  fi
  cat "$err" >&2
  if ! grep -q "Could not get lock" "$err" || [ "$waited" -ge 600 ]; then
    exit 1
  fi
  echo "setup: waiting for the package lists' lock ($waited s)"
  sleep 5
done
$SUDO apt-get "${lock[@]}" install -y "${missing[@]}"
