#!/usr/bin/env bash
# Builds the Debian package from the build folder (cpack -G DEB) and checks it as a distribution
# would: lintian at its most pedantic prints no error or warning, the Depends line names the
# libraries the program links and those it opens at run time and no font package, and the
# files are where Debian keeps them. Then unpacks it into a scratch root (dpkg -x): the manual
# page shows the options, --version answers with the package's version, and the game runs
# headless to the main menu, its screenshot the build tree's, byte for byte.
#   deb_package_test.sh BUILD_DIR BUILD_TREE_PROGRAM
set -uo pipefail
build=$(realpath "$1")
program=$(realpath "$2")
scratch=$(mktemp -d /tmp/vetclinic-deb.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
unset VET_DATA_DIR

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack -G DEB"; }
deb=$(ls "$scratch"/out/*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no .deb made"

command -v lintian >/dev/null || fail "no lintian (scripts/setup.sh installs it)"
lintian --pedantic --info "$deb" >"$scratch/lintian.log" 2>&1
if grep -E "^(E|W): " "$scratch/lintian.log"; then fail "lintian reports errors or warnings"; fi
grep -q "^I: " "$scratch/lintian.log" && { echo "lintian's notes:"; grep "^I: " "$scratch/lintian.log"; }

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for need in libsdl2-2.0-0 libbox2d libsqlite3-0 libvorbisfile3 zlib1g; do  # the linked ones
  [[ ", $depends" == *", $need"* ]] || fail "Depends lacks $need"
done
# Each SDL library the program opens by name at run time comes from a package it depends on.
opened=$(grep -aoE 'libSDL2_[a-z]+-2\.0\.so\.[0-9]+' "$program" | sort -u)
[ "$(echo "$opened" | wc -l)" -eq 3 ] || fail "expected three SDL libraries opened at run time, found: $opened"
for soname in $opened; do
  owner=$(dpkg-query -S "*/$soname" 2>/dev/null | head -1 | cut -d: -f1)
  [ -n "$owner" ] || fail "no installed package ships $soname"
  [[ ", $depends" == *", $owner ("* ]] || fail "Depends lacks $owner, which ships $soname"
done
[[ "$depends" == *fonts-* ]] && fail "Depends names a font package; the game ships its own fonts"
[[ "$(dpkg-deb -f "$deb" Suggests)" == *fonts-noto-cjk* ]] || fail "the system fonts are not suggested"
[[ "$(dpkg-deb -f "$deb" Section)" == games ]] || fail "the package is not in the games section"

dpkg-deb -c "$deb" | awk '{print $6}' >"$scratch/files.txt"
for path in ./usr/games/vetclinic ./usr/share/vetclinic/manifest.txt ./usr/share/vetclinic/sounds/menuMusic.ogg \
            ./usr/share/vetclinic/art/backgrounds/menu_bg.svg.gz ./usr/share/vetclinic/fonts/main.ttf \
            ./usr/share/applications/com.pawpatchstudio.VetClinic.desktop \
            ./usr/share/metainfo/com.pawpatchstudio.VetClinic.metainfo.xml \
            ./usr/share/icons/hicolor/48x48/apps/com.pawpatchstudio.VetClinic.png \
            ./usr/share/icons/hicolor/512x512/apps/com.pawpatchstudio.VetClinic.png \
            ./usr/share/icons/hicolor/scalable/apps/com.pawpatchstudio.VetClinic.svg \
            ./usr/share/man/man6/vetclinic.6.gz ./usr/share/doc/vetclinic/changelog.gz \
            ./usr/share/doc/vetclinic/copyright; do
  grep -qx "$path" "$scratch/files.txt" || fail "the package lacks $path"
done
grep -q "^./usr/bin/" "$scratch/files.txt" && fail "the package puts a program in /usr/bin, not /usr/games"

dpkg -x "$deb" "$scratch/root" || fail "dpkg -x"
root="$scratch/root"
version=$(cd / && "$root/usr/games/vetclinic" --version) || fail "the unpacked game's --version failed"
[ "$version" = "vetclinic $(dpkg-deb -f "$deb" Version)" ] || fail "--version says '$version', the package $(dpkg-deb -f "$deb" Version)"
MANWIDTH=100 man -l "$root/usr/share/man/man6/vetclinic.6.gz" >"$scratch/man.txt" 2>"$scratch/man.err" ||
  { cat "$scratch/man.err"; fail "man -l cannot show the manual page"; }
for option in --headless --seconds --store --dump-store --screenshot --script --version --help; do
  grep -qE -- "^ +$option( |\$)" "$scratch/man.txt" || { cat "$scratch/man.txt"; fail "the manual page does not show $option"; }
done
grep -q "^NAME" "$scratch/man.txt" && grep -q "^FILES" "$scratch/man.txt" || fail "the manual page lacks its NAME or FILES section"
desktop-file-validate "$root/usr/share/applications/com.pawpatchstudio.VetClinic.desktop" || fail "desktop-file-validate"
grep -qx "Exec=vetclinic" "$root/usr/share/applications/com.pawpatchstudio.VetClinic.desktop" ||
  fail "the package's desktop entry does not start vetclinic from PATH"

args=(--headless --seed 5 --seconds 2.5 --log-level debug)
mkdir "$scratch/elsewhere"
(cd "$scratch/elsewhere" && "$root/usr/games/vetclinic" "${args[@]}" --store "$scratch/a.db" \
   --screenshot "2:$scratch/unpacked.png") >"$scratch/unpacked.log" 2>&1 ||
  { cat "$scratch/unpacked.log"; fail "the unpacked game did not run"; }
(cd "$scratch/elsewhere" && "$program" "${args[@]}" --store "$scratch/b.db" --screenshot "2:$scratch/build.png") \
  >"$scratch/build.log" 2>&1 || { cat "$scratch/build.log"; fail "the build tree's game did not run"; }
grep -q "data: $root/usr/share/vetclinic/\$" "$scratch/unpacked.log" ||
  { cat "$scratch/unpacked.log"; fail "the unpacked game did not use the package's data"; }
grep -q "scene: MainScene" "$scratch/unpacked.log" || fail "the unpacked game did not reach the main menu"
cmp -s "$scratch/unpacked.png" "$scratch/build.png" || fail "the unpacked game's main menu differs from the build tree's"
echo "deb package: passed"
