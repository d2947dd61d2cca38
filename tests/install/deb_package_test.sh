#!/usr/bin/env bash
# Builds the Debian package from the build folder (cpack -G DEB), checks its Depends line and
# file list, unpacks it into a scratch root (dpkg -x) and runs the unpacked game headless to
# the main menu, comparing its screenshot with the build tree's, byte for byte.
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

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for need in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libbox2d libsqlite3-0 \
            fonts-dejavu-core fonts-noto-cjk fonts-noto-color-emoji; do
  [[ "$depends" == *"$need"* ]] || fail "Depends lacks $need"
done

dpkg-deb -c "$deb" | awk '{print $6}' >"$scratch/files.txt"
for path in ./usr/bin/vetclinic ./usr/share/vetclinic/manifest.txt ./usr/share/vetclinic/sounds/menuMusic.ogg \
            ./usr/share/vetclinic/art/backgrounds/menu_bg.svg.gz \
            ./usr/share/applications/com.pawpatchstudio.VetClinic.desktop \
            ./usr/share/metainfo/com.pawpatchstudio.VetClinic.metainfo.xml \
            ./usr/share/icons/hicolor/48x48/apps/com.pawpatchstudio.VetClinic.png \
            ./usr/share/icons/hicolor/512x512/apps/com.pawpatchstudio.VetClinic.png \
            ./usr/share/icons/hicolor/scalable/apps/com.pawpatchstudio.VetClinic.svg; do
  grep -qx "$path" "$scratch/files.txt" || fail "the package lacks $path"
done

dpkg -x "$deb" "$scratch/root" || fail "dpkg -x"
args=(--headless --seed 5 --seconds 2.5 --log-level debug)
mkdir "$scratch/elsewhere"
(cd "$scratch/elsewhere" && "$scratch/root/usr/bin/vetclinic" "${args[@]}" --store "$scratch/a.db" \
   --screenshot "2:$scratch/unpacked.png") >"$scratch/unpacked.log" 2>&1 ||
  { cat "$scratch/unpacked.log"; fail "the unpacked game did not run"; }
(cd "$scratch/elsewhere" && "$program" "${args[@]}" --store "$scratch/b.db" --screenshot "2:$scratch/build.png") \
  >"$scratch/build.log" 2>&1 || { cat "$scratch/build.log"; fail "the build tree's game did not run"; }
grep -q "data: $scratch/root/usr/share/vetclinic/\$" "$scratch/unpacked.log" ||
  { cat "$scratch/unpacked.log"; fail "the unpacked game did not use the package's data"; }
grep -q "scene: MainScene" "$scratch/unpacked.log" || fail "the unpacked game did not reach the main menu"
cmp -s "$scratch/unpacked.png" "$scratch/build.png" || fail "the unpacked game's main menu differs from the build tree's"
echo "deb package: passed"
