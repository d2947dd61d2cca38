#!/usr/bin/env bash
# Makes the game's screenshots for its store metadata (packaging/screenshots/) from the
# ready-made example scripts: each example is run headless with its own arguments and a fresh
# store, and one frame of it is saved.
#   bash scripts/screenshots.sh [PROGRAM]      (default: build/release/vetclinic)
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/release/vetclinic}")
[ -x "$program" ] || { echo "screenshots: no program at $program (build it first: cmake --build --preset release)"; exit 1; }
out=packaging/screenshots
mkdir -p "$out"
scratch=$(mktemp -d /tmp/vetclinic-shots.XXXXXX)
trap 'rm -rf "$scratch"' EXIT

# shot NAME EXAMPLE TIME: the frame at game time TIME of the example, as NAME.png.
shot() {
  local name=$1 example=examples/$2 time=$3
  local args
  read -r -a args <<<"$(sed -n '1s/^# args://p' "$example")"
  rm -f "$scratch/store.db"
  (cd "$scratch" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_PICTURES_DIR="$scratch/pictures" \
     "$program" --headless "${args[@]}" --store "$scratch/store.db" --script "$OLDPWD/$example" \
     --screenshot "$time:$scratch/$name.png") >"$scratch/$name.log" 2>&1 ||
    { cat "$scratch/$name.log"; echo "screenshots: $example did not run"; exit 1; }
  mv "$scratch/$name.png" "$out/$name.png"
  echo "screenshots: $out/$name.png ($example at $time s)"
}

shot main-menu menu-tour.txt 1.5
shot hospitals menu-tour.txt 6.0
shot doctor-room first-patient.txt 12.5
shot high-five first-patient.txt 27.5
