#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, SDL2_image, SDL2_ttf with
# FreeType and libpng, SDL2_mixer, zlib, libogg and libvorbis, Box2D, SQLite) from Debian's own source
# packages with emscripten, into a static prefix kept outside the clone:
#   ${XDG_CACHE_HOME:-~/.cache}/vetclinic/web-deps
# A stamp names the source versions; while they are unchanged the prefix is reused.
set -euo pipefail
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
cache=${XDG_CACHE_HOME:-$HOME/.cache}/vetclinic
src=$cache/web-src
prefix=$cache/web-deps
packages=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype libpng1.6 zlib libogg libvorbis box2d sqlite3)
jobs=$(nproc); [ "$jobs" -gt 8 ] && jobs=8

versions() {
  for p in "${packages[@]}"; do
    printf '%s %s\n' "$p" "$(apt-cache showsrc "$p" 2>/dev/null | awk '/^Version:/ { print $2; exit }')"
  done
  # The recipe below is part of what the prefix is made from.
  sha256sum "${BASH_SOURCE[0]}" | cut -d' ' -f1
}

want=$(versions)
if [ -f "$prefix/.stamp" ] && [ "$(cat "$prefix/.stamp")" = "$want" ]; then
  echo "web deps: reusing $prefix"
  exit 0
fi
echo "web deps: building into $prefix"
rm -rf "$prefix" "$src"
mkdir -p "$src" "$prefix/lib" "$prefix/include" "$prefix/build"
(cd "$src" && for p in "${packages[@]}"; do apt-get source -q "$p" >/dev/null; done)
dir() { find "$src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -n 1; }
b=$prefix/build

cmake_lib() {  # name source-dir [cmake options...]
  local name=$1 from=$2; shift 2
  emcmake cmake -S "$from" -B "$b/$name" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    "$@" >"$b/$name.log" 2>&1 || { tail -n 30 "$b/$name.log"; exit 1; }
  cmake --build "$b/$name" -j"$jobs" >>"$b/$name.log" 2>&1 || { tail -n 30 "$b/$name.log"; exit 1; }
  cmake --install "$b/$name" >>"$b/$name.log" 2>&1
  echo "web deps: $name built"
}

# zlib's own CMake build does not work with emscripten; its few files compile directly.
z=$(dir zlib)
mkdir -p "$b/zlib"
for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees uncompr zutil; do
  emcc -O2 -DHAVE_UNISTD_H -c "$z/$f.c" -o "$b/zlib/$f.o"
done
emar rcs "$prefix/lib/libz.a" "$b"/zlib/*.o
cp "$z/zlib.h" "$z/zconf.h" "$prefix/include/"
echo "web deps: zlib built"

cmake_lib sdl2 "$(dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
cmake_lib libpng "$(dir libpng1.6)" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_TOOLS=OFF \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" -DM_LIBRARY=""
cmake_lib freetype "$(dir freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_REQUIRE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
  -DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include"
sdl=(-DSDL2_DIR="$prefix/lib/cmake/SDL2" -DSDL2_INCLUDE_DIR="$prefix/include/SDL2" -DSDL2_LIBRARY="$prefix/lib/libSDL2.a")
cmake_lib sdl2_image "$(dir libsdl2-image)" "${sdl[@]}" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
cmake_lib sdl2_ttf "$(dir libsdl2-ttf)" "${sdl[@]}" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"
cmake_lib sdl2_mixer "$(dir libsdl2-mixer)" "${sdl[@]}" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVE=ON
# libogg and libvorbis: their CMake checks cannot run under emscripten; the few files
# compile directly, with the one header libogg's configure would write.
o=$(dir libogg)
mkdir -p "$b/ogg" "$prefix/include/ogg" "$prefix/include/vorbis"
cat >"$prefix/include/ogg/config_types.h" <<'TYPES'
#ifndef __CONFIG_TYPES_H__
#define __CONFIG_TYPES_H__
#include <stdint.h>
typedef int16_t ogg_int16_t;
typedef uint16_t ogg_uint16_t;
typedef int32_t ogg_int32_t;
typedef uint32_t ogg_uint32_t;
typedef int64_t ogg_int64_t;
typedef uint64_t ogg_uint64_t;
#endif
TYPES
cp "$o"/include/ogg/ogg.h "$o"/include/ogg/os_types.h "$prefix/include/ogg/"
for f in bitwise framing; do emcc -O2 -I"$prefix/include" -c "$o/src/$f.c" -o "$b/ogg/$f.o"; done
emar rcs "$prefix/lib/libogg.a" "$b"/ogg/*.o
v=$(dir libvorbis)
mkdir -p "$b/vorbis"
for f in analysis bitrate block codebook envelope floor0 floor1 info lookup lpc lsp mapping0 mdct psy registry \
         res0 sharedbook smallft synthesis window; do
  emcc -O2 -I"$prefix/include" -I"$v/include" -I"$v/lib" -c "$v/lib/$f.c" -o "$b/vorbis/$f.o"
done
emar rcs "$prefix/lib/libvorbis.a" "$b"/vorbis/*.o
emcc -O2 -I"$prefix/include" -I"$v/include" -I"$v/lib" -c "$v/lib/vorbisfile.c" -o "$b/vorbisfile.o"
emar rcs "$prefix/lib/libvorbisfile.a" "$b/vorbisfile.o"
emcc -O2 -I"$prefix/include" -I"$v/include" -I"$v/lib" -c "$v/lib/vorbisenc.c" -o "$b/vorbisenc.o"
emar rcs "$prefix/lib/libvorbisenc.a" "$b/vorbisenc.o"
cp "$v"/include/vorbis/*.h "$prefix/include/vorbis/"
echo "web deps: libogg and libvorbis built"
cmake_lib box2d "$(dir box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

# SQLite: the amalgamation is generated by its configure script (needs tclsh), then
# compiled once without threads or extension loading.
q=$(dir sqlite3)
mkdir -p "$b/sqlite"
(cd "$b/sqlite" && "$q/configure" --disable-tcl >/dev/null 2>&1 && make sqlite3.c >/dev/null 2>&1)
emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$b/sqlite/sqlite3.c" -o "$b/sqlite/sqlite3.o"
emar rcs "$prefix/lib/libsqlite3.a" "$b/sqlite/sqlite3.o"
cp "$b/sqlite/sqlite3.h" "$prefix/include/"
echo "web deps: sqlite built"

rm -rf "$b"
printf '%s' "$want" >"$prefix/.stamp"
echo "web deps: done"
