#!/usr/bin/env bash
# The installed game needs none of the system's font packages: it draws with the cut fonts it
# ships. Installs the build as the package lays it out (prefix /usr, in a scratch folder), then
# runs it headless in a mount namespace where /usr/share/fonts is an empty folder, to the main
# menu (whose reward counter is text), and compares its screenshot with the build tree's, byte
# for byte. With the shipped main font taken away as well, the game says it has no font: so the
# system's fonts were really out of its reach.
#   no_system_fonts_test.sh BUILD_DIR BUILD_TREE_PROGRAM
# Exits 77 (skipped) where no mount namespace can be made.
set -uo pipefail
build=$(realpath "$1")
program=$(realpath "$2")
scratch=$(mktemp -d /tmp/vetclinic-nofonts.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
unset VET_DATA_DIR

# Runs its arguments with the system's fonts hidden: as root in a mount namespace of its own,
# else in a user namespace as well.
hidden=(unshare -m)
[ "$(id -u)" -eq 0 ] || hidden=(unshare -r -m)
if ! "${hidden[@]}" sh -c 'mount -t tmpfs none /usr/share/fonts' 2>"$scratch/unshare.err"; then
  echo "SKIP: cannot hide /usr/share/fonts here: $(cat "$scratch/unshare.err")"
  exit 77
fi
without_fonts() {
  "${hidden[@]}" sh -c 'mount -t tmpfs none /usr/share/fonts && [ -z "$(ls -A /usr/share/fonts)" ] && exec "$@"' sh "$@"
}

DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >"$scratch/install.log" 2>&1 ||
  { cat "$scratch/install.log"; fail "cmake --install"; }
installed="$scratch/root/usr/games/vetclinic"
args=(--headless --seed 5 --seconds 2.5 --log-level debug)
mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere" || fail "no scratch folder"

without_fonts "$installed" "${args[@]}" --store "$scratch/a.db" --screenshot "2:$scratch/nofonts.png" \
  >"$scratch/nofonts.log" 2>&1 || { cat "$scratch/nofonts.log"; fail "the installed game did not run without system fonts"; }
"$program" "${args[@]}" --store "$scratch/b.db" --screenshot "2:$scratch/build.png" >"$scratch/build.log" 2>&1 ||
  { cat "$scratch/build.log"; fail "the build tree's game did not run"; }
grep -q "scene: MainScene" "$scratch/nofonts.log" || fail "no main menu without system fonts"
if grep "render: " "$scratch/nofonts.log"; then fail "the game missed a font"; fi
cmp -s "$scratch/nofonts.png" "$scratch/build.png" || fail "the main menu without system fonts differs from the build tree's"

rm "$scratch/root/usr/share/vetclinic/fonts/main.ttf"
sed -i '/^fonts\/main.ttf$/d' "$scratch/root/usr/share/vetclinic/manifest.txt"
without_fonts "$installed" "${args[@]}" --store "$scratch/c.db" --screenshot "2:$scratch/nomain.png" >"$scratch/nomain.log" 2>&1 ||
  { cat "$scratch/nomain.log"; fail "the game stopped without its main font"; }
grep -q "render: no main font could be opened" "$scratch/nomain.log" ||
  { cat "$scratch/nomain.log"; fail "without its main font and the system's, the game did not say it has none"; }
echo "no system fonts: passed"
