# The libraries of the browser build: static archives that scripts/web/deps.sh builds
# from Debian's source packages into one prefix. They are named as the desktop build's
# pkg-config and CMake targets are, so the layers link them the same way. Archives are
# linked by their full paths: emscripten would read -lSDL2_mixer as a request for one of
# its own downloadable ports.
set(VET_WEB_PREFIX "$ENV{HOME}/.cache/vetclinic/web-deps" CACHE PATH "Prefix of the browser build's libraries")
if(NOT EXISTS ${VET_WEB_PREFIX}/lib/libSDL2.a)
  message(FATAL_ERROR "No browser libraries in ${VET_WEB_PREFIX}: run scripts/web/deps.sh (scripts/web.sh does)")
endif()

function(vet_web_library target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(archives "")
  foreach(name IN LISTS ARGN)
    list(APPEND archives ${VET_WEB_PREFIX}/lib/${name})
  endforeach()
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${VET_WEB_PREFIX}/include;${VET_WEB_PREFIX}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${archives}")
endfunction()

vet_web_library(PkgConfig::SDL2 libSDL2.a)
vet_web_library(PkgConfig::SDL2_IMAGE libSDL2_image.a)
vet_web_library(PkgConfig::SDL2_TTF libSDL2_ttf.a libfreetype.a libpng16.a libz.a)
vet_web_library(PkgConfig::SDL2_MIXER libSDL2_mixer.a)
vet_web_library(PkgConfig::SQLITE3 libsqlite3.a)
vet_web_library(ZLIB::ZLIB libz.a)
vet_web_library(box2d::box2d libbox2d.a)
vet_web_library(PkgConfig::VORBIS libvorbisfile.a libvorbisenc.a libvorbis.a libogg.a)

# Exceptions are off by default in emscripten; routines hand over to one another by tail
# calls (every current browser has them); the coroutine header of its standard library
# still lives under experimental.
add_compile_options(-fexceptions -mtail-call -Wno-deprecated-experimental-coroutine -Wno-dollar-in-identifier-extension)
add_link_options(-fexceptions -mtail-call)
