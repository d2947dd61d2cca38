# The browser build's page: vetclinic.js, .wasm and .data (the data folder, preloaded into
# the page's file system at /data, where the program finds it beside itself), and the
# project's own index.html. Saves live in the browser's persistent storage (IDBFS at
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
configure_file(${CMAKE_SOURCE_DIR}/app/web/index.html ${VET_WEB_OUT}/index.html COPYONLY)
configure_file(${CMAKE_SOURCE_DIR}/content/icon/vetclinic.svg ${VET_WEB_OUT}/icon.svg COPYONLY)
# The example scripts, so that a page can replay one (index.html?script=examples/NAME.txt).
file(GLOB VET_WEB_EXAMPLES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/examples/*.txt)
file(COPY ${VET_WEB_EXAMPLES} DESTINATION ${VET_WEB_OUT}/examples)

# The sound generator runs under node during the build and writes real files.
target_link_options(vet_soundgen PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sWASM_ASYNC_COMPILATION=0)
