#!/usr/bin/env bash
# Installs the build into a scratch prefix, moves the installed tree elsewhere (so nothing can
# lean on where it was installed or on the build tree), runs it headless from another working
# directory to the main menu, and compares its screenshot with the build tree's own, byte for
# byte. Then breaks the installed data in the ways a user's disk can (no data, a sound gone, a
# picture gone) and checks what the game says and its exit status.
#   installed_run_test.sh BUILD_DIR BUILD_TREE_PROGRAM
set -uo pipefail
build=$(realpath "$1")
program=$(realpath "$2")
scratch=$(mktemp -d /tmp/vetclinic-install.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
unset VET_DATA_DIR
args=(--headless --seed 5 --seconds 2.5 --log-level debug)

cmake --install "$build" --prefix "$scratch/prefix" >"$scratch/install.log" 2>&1 || { cat "$scratch/install.log"; fail "cmake --install"; }
# The installed desktop entry, metadata and icon agree with each other.
appstreamcli validate-tree --pedantic --no-net "$scratch/prefix" >"$scratch/tree.log" 2>&1 || { cat "$scratch/tree.log"; fail "appstreamcli validate-tree"; }
entry="$scratch/prefix/share/applications/com.pawpatchstudio.VetClinic.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate"
# Not a system prefix, so not on PATH: the entry starts the installed program by its full path.
grep -qx "Exec=$scratch/prefix/games/vetclinic" "$entry" || { grep Exec "$entry"; fail "the desktop entry does not name the installed program"; }
"$(sed -n 's/^Exec=//p' "$entry")" --version >/dev/null || fail "the desktop entry's program does not run"
# A prefix with a space, a quote and a percent sign in it: quoted and escaped as the format asks.
odd="$scratch/Kim's \"games\" 100%"
cmake --install "$build" --prefix "$odd" >"$scratch/install-odd.log" 2>&1 || { cat "$scratch/install-odd.log"; fail "cmake --install to $odd"; }
desktop-file-validate "$odd/share/applications/com.pawpatchstudio.VetClinic.desktop" || fail "desktop-file-validate ($odd)"
want="Exec=\"$scratch/Kim's \\\\\"games\\\\\" 100%%/games/vetclinic\""
grep -qxF "$want" "$odd/share/applications/com.pawpatchstudio.VetClinic.desktop" ||
  { grep Exec "$odd/share/applications/com.pawpatchstudio.VetClinic.desktop"; echo "wanted: $want"; fail "the desktop entry's Exec is not quoted"; }
rm -rf "$odd"
for size in 48 64 128 256 512; do
  [ -s "$scratch/prefix/share/icons/hicolor/${size}x${size}/apps/com.pawpatchstudio.VetClinic.png" ] || fail "no ${size} px icon"
done
mv "$scratch/prefix" "$scratch/moved"
installed="$scratch/moved/games/vetclinic"
data="$scratch/moved/share/vetclinic"
[ -x "$installed" ] || fail "no installed program"

mkdir "$scratch/elsewhere"
(cd "$scratch/elsewhere" && "$installed" "${args[@]}" --store "$scratch/a.db" --screenshot "2:$scratch/installed.png") \
  >"$scratch/installed.log" 2>&1 || { cat "$scratch/installed.log"; fail "the installed game did not run"; }
(cd "$scratch/elsewhere" && "$program" "${args[@]}" --store "$scratch/b.db" --screenshot "2:$scratch/build.png") \
  >"$scratch/build.log" 2>&1 || { cat "$scratch/build.log"; fail "the build tree's game did not run"; }

grep -q "data: $data/\$" "$scratch/installed.log" || { cat "$scratch/installed.log"; fail "the installed game did not use its own data"; }
grep -q "scene: MainScene" "$scratch/installed.log" || fail "the installed game did not reach the main menu"
if grep -E "cannot read|cannot open|not registered|no clip|no sound|no art" "$scratch/installed.log"; then
  fail "the installed game missed some of its data"
fi
cmp -s "$scratch/installed.png" "$scratch/build.png" || fail "the installed game's main menu differs from the build tree's"

# No data folder at all: one line naming the manifest and every folder looked in, exit 1.
mv "$data" "$scratch/data-away"
(cd "$scratch/elsewhere" && "$installed" "${args[@]}" --store "$scratch/c.db") >"$scratch/none.log" 2>&1
status=$?
[ "$status" -eq 1 ] || { cat "$scratch/none.log"; fail "no data: exit status $status, not 1"; }
[ "$(wc -l <"$scratch/none.log")" -eq 1 ] || { cat "$scratch/none.log"; fail "no data: not one line"; }
grep -q "manifest.txt in $scratch/moved/games/data/, $scratch/moved/share/vetclinic/" "$scratch/none.log" ||
  { cat "$scratch/none.log"; fail "no data: the line does not say where it looked"; }
mv "$scratch/data-away" "$data"

# A sound missing: named, exit 1.
mv "$data/sounds/bell.ogg" "$scratch/bell.ogg"
(cd "$scratch/elsewhere" && "$installed" "${args[@]}" --store "$scratch/d.db") >"$scratch/sound.log" 2>&1
status=$?
[ "$status" -eq 1 ] || { cat "$scratch/sound.log"; fail "a sound missing: exit status $status, not 1"; }
grep -q "cannot read $data/sounds/bell.ogg" "$scratch/sound.log" || { cat "$scratch/sound.log"; fail "a sound missing: not named"; }
mv "$scratch/bell.ogg" "$data/sounds/bell.ogg"

# A picture missing (the main menu's background): reported once, the game runs on.
mv "$data/art/backgrounds/menu_bg.svg.gz" "$scratch/menu_bg.svg.gz" || fail "no menu_bg.svg.gz to take away"
(cd "$scratch/elsewhere" && "$installed" "${args[@]}" --store "$scratch/e.db" --screenshot "2:$scratch/missing.png") \
  >"$scratch/picture.log" 2>&1 || { cat "$scratch/picture.log"; fail "a picture missing: the game stopped"; }
[ "$(grep -c "menu_bg.svg" "$scratch/picture.log")" -eq 1 ] || { cat "$scratch/picture.log"; fail "a picture missing: not reported once"; }
grep -q "scene: MainScene" "$scratch/picture.log" || fail "a picture missing: no main menu"
cmp -s "$scratch/missing.png" "$scratch/build.png" && fail "a picture missing: the screen did not change"
echo "installed run: passed"
