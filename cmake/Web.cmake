# The browser build's page: vetclinic.js, .wasm and .data (the data folder, preloaded into
# the page's file system at /data, where the program finds it beside itself), the project's
# own index.html, page.js, web app manifest, icons and service worker. Saves live in the browser's persistent storage (IDBFS at
# /save, mounted by the page before the game starts).
set(VET_WEB_OUT ${CMAKE_SOURCE_DIR}/build/web CACHE PATH "Where the page is written")
file(MAKE_DIRECTORY ${VET_WEB_OUT})
# SDL's audio needs these two JavaScript helpers; given through a file, since a '$' does not
# survive the build tool's quoting.
file(WRITE ${CMAKE_BINARY_DIR}/web-library-funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
set_target_properties(vetclinic PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VET_WEB_OUT} SUFFIX ".js")
target_link_options(vetclinic PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=134217728
  -sENVIRONMENT=web
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency']"
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web-library-funcs.json
  "SHELL:--preload-file ${VET_DATA_BUILD_DIR}/manifest.txt@/data/manifest.txt"
  "SHELL:--preload-file ${VET_DATA_BUILD_DIR}/art@/data/art"
  "SHELL:--preload-file ${VET_SOUNDS_DIR}@/data/sounds"
  "SHELL:--preload-file ${VET_DATA_BUILD_DIR}/fonts@/data/fonts"
  "SHELL:--exclude-file *.md")
add_dependencies(vetclinic vet_sounds vet_fonts vet_art)
# The published page: what a tablet downloads and keeps for offline play, and nothing else.
foreach(page_file index.html page.js manifest.webmanifest)
  configure_file(${CMAKE_SOURCE_DIR}/app/web/${page_file} ${VET_WEB_OUT}/${page_file} COPYONLY)
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/content/icon/vetclinic.svg ${VET_WEB_OUT}/icon.svg COPYONLY)

# Home-screen icons, made from the application icon's SVG: as it is (192 and 512 px), and on a
# full square of the page's colour with a margin, for launchers that cut their own shape
# (maskable) and for iOS, which fills transparent corners with black (apple-touch-icon).
file(READ ${CMAKE_SOURCE_DIR}/content/icon/vetclinic.svg VET_ICON_SVG)
string(REGEX REPLACE "(<svg[^>]*>)" "\\1<rect width=\"512\" height=\"512\" fill=\"#fff6e6\"/><g transform=\"translate(51.2 51.2) scale(0.8)\">" VET_ICON_FILLED "${VET_ICON_SVG}")
string(REPLACE "</svg>" "</g></svg>" VET_ICON_FILLED "${VET_ICON_FILLED}")
file(WRITE ${CMAKE_BINARY_DIR}/icon-filled.svg "${VET_ICON_FILLED}")
add_executable(vet_icongen ${CMAKE_SOURCE_DIR}/tools/icongen/main.cpp)
target_link_libraries(vet_icongen PRIVATE PkgConfig::SDL2 PkgConfig::SDL2_IMAGE vet_warnings)
target_link_options(vet_icongen PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sWASM_ASYNC_COMPILATION=0)
set(VET_WEB_ICONS "")
foreach(icon "icon-192:vetclinic.svg:192" "icon-512:vetclinic.svg:512" "maskable-512:filled:512" "apple-touch-icon:filled:180")
  string(REPLACE ":" ";" icon "${icon}")
  list(GET icon 0 name)
  list(GET icon 1 from)
  list(GET icon 2 size)
  if(from STREQUAL "filled")
    set(from ${CMAKE_BINARY_DIR}/icon-filled.svg)
  else()
    set(from ${CMAKE_SOURCE_DIR}/content/icon/vetclinic.svg)
  endif()
  set(png ${VET_WEB_OUT}/icons/${name}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VET_WEB_OUT}/icons
    COMMAND vet_icongen ${from} ${png} ${size}
    DEPENDS vet_icongen ${from}
    COMMENT "Rasterising the home-screen icon ${name}" VERBATIM)
  list(APPEND VET_WEB_ICONS ${png})
endforeach()

# The page's own notices (no browser support, another tab, no saves), written from the string
# table so the page has them in every language before and without the game.
add_executable(vet_pagetexts ${CMAKE_SOURCE_DIR}/tools/pagetexts/main.cpp)
target_link_libraries(vet_pagetexts PRIVATE vet_game vet_warnings)
target_link_options(vet_pagetexts PRIVATE -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0)
add_custom_command(OUTPUT ${VET_WEB_OUT}/page-texts.js
  COMMAND vet_pagetexts ${VET_WEB_OUT}/page-texts.js
  DEPENDS vet_pagetexts
  COMMENT "Writing the page's notices from the string table" VERBATIM)

# Last: the service worker with this version's file list, and a gzip and a brotli copy of
# every file beside it (scripts/web/publish.py).
add_custom_target(vet_web_publish ALL
  COMMAND python3 ${CMAKE_SOURCE_DIR}/scripts/web/publish.py ${VET_WEB_OUT} ${CMAKE_SOURCE_DIR}/app/web/sw.js
  DEPENDS ${VET_WEB_ICONS} ${VET_WEB_OUT}/page-texts.js ${CMAKE_SOURCE_DIR}/app/web/sw.js
  COMMENT "Writing the service worker and the compressed copies" VERBATIM)
add_dependencies(vet_web_publish vetclinic)

# The test page (the page with its test hooks on) and the scripts it replays live outside the
# published folder; scripts/web-test.sh serves them beside it.
set(VET_WEB_TEST_OUT ${CMAKE_BINARY_DIR}/web-test)
file(READ ${CMAKE_SOURCE_DIR}/app/web/index.html VET_PAGE_HTML)
string(REPLACE "<script src=\"page.js\"></script>" "<script>window.vetTestPage = true;</script>\n<script src=\"page.js\"></script>" VET_TEST_HTML "${VET_PAGE_HTML}")
if(VET_TEST_HTML STREQUAL VET_PAGE_HTML)
  message(FATAL_ERROR "app/web/index.html no longer loads page.js as the test page expects")
endif()
file(WRITE ${VET_WEB_TEST_OUT}/test.html "${VET_TEST_HTML}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/web/index.html)
file(GLOB VET_WEB_EXAMPLES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/examples/*.txt)
file(COPY ${VET_WEB_EXAMPLES} DESTINATION ${VET_WEB_TEST_OUT}/examples)
file(GLOB VET_WEB_TEST_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/web/*.txt)
file(COPY ${VET_WEB_TEST_SCRIPTS} DESTINATION ${VET_WEB_TEST_OUT}/tests)

# The sound generator runs under node during the build and writes real files.
target_link_options(vet_soundgen PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sWASM_ASYNC_COMPILATION=0)
