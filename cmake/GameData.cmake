# The game's data folder, its install rules and its Debian package.
#
# The data folder holds manifest.txt (every data file, one relative path a line), art/ (the
# SVG drawings, stored gzip-compressed: a fifth of their size, inflated when read, and
# sizes.txt, the table of their natural sizes), sounds/ (the generated sounds, Ogg Vorbis or in the browser WAV), fonts/ (cut fonts, see Fonts.cmake) and
# icons/ (the application icon). The build tree has one beside the program
# (build/<preset>/data); an install puts the same layout in
# share/vetclinic. The program finds it relative to
# itself (engine/include/engine/data/DataFiles.h), so no build path is compiled in.

include(GNUInstallDirs)
find_program(VET_PYTHON NAMES python3 REQUIRED)

set(VET_APP_ID com.pawpatchstudio.VetClinic)
set(VET_DATA_BUILD_DIR ${CMAKE_BINARY_DIR}/data)
set(VET_ICON_SIZES 48 64 128 256 512)

# Where the installed data lies as seen from the installed program.
file(RELATIVE_PATH VET_DATA_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/vetclinic)
set_property(SOURCE ${CMAKE_SOURCE_DIR}/engine/src/data/DataFiles.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS VET_DATA_FROM_BINDIR="${VET_DATA_FROM_BINDIR}")

# ---- the build tree's data folder ----------------------------------------------------------
file(MAKE_DIRECTORY ${VET_DATA_BUILD_DIR})
file(GLOB_RECURSE VET_ART_FILES CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/content/art
     ${CMAKE_SOURCE_DIR}/content/art/*.svg)
list(SORT VET_ART_FILES)
# Older build trees linked art/ to the sources; the packed pictures must not land there.
if(IS_SYMLINK ${VET_DATA_BUILD_DIR}/art)
  file(REMOVE ${VET_DATA_BUILD_DIR}/art)
endif()
set(VET_ART_SOURCES "")
set(VET_ART_PACKED "")
foreach(f IN LISTS VET_ART_FILES)
  list(APPEND VET_ART_SOURCES ${CMAKE_SOURCE_DIR}/content/art/${f})
  list(APPEND VET_ART_PACKED ${VET_DATA_BUILD_DIR}/art/${f}.gz)
endforeach()
add_custom_command(OUTPUT ${VET_ART_PACKED}
  COMMAND ${VET_PYTHON} ${CMAKE_SOURCE_DIR}/tools/datapack/gzip_files.py ${CMAKE_SOURCE_DIR}/content/art
          ${VET_DATA_BUILD_DIR}/art ${VET_ART_FILES}
  DEPENDS ${VET_ART_SOURCES} ${CMAKE_SOURCE_DIR}/tools/datapack/gzip_files.py
  COMMENT "Packing the art (gzip)" VERBATIM)
# The table of their natural sizes lets the game register them without reading them.
add_custom_command(OUTPUT ${VET_DATA_BUILD_DIR}/art/sizes.txt
  COMMAND ${VET_PYTHON} ${CMAKE_SOURCE_DIR}/tools/datapack/art_sizes.py ${CMAKE_SOURCE_DIR}/content/art
          ${VET_DATA_BUILD_DIR}/art/sizes.txt ${VET_ART_FILES}
  DEPENDS ${VET_ART_SOURCES} ${CMAKE_SOURCE_DIR}/tools/datapack/art_sizes.py
  COMMENT "Measuring the art" VERBATIM)
add_custom_target(vet_art ALL DEPENDS ${VET_ART_PACKED} ${VET_DATA_BUILD_DIR}/art/sizes.txt)
configure_file(${CMAKE_SOURCE_DIR}/content/icon/vetclinic.svg ${VET_DATA_BUILD_DIR}/icons/vetclinic.svg COPYONLY)

set(VET_MANIFEST "# The game's data files, written by the build. One path a line, relative to this folder.\n")
foreach(f IN LISTS VET_ART_FILES)
  string(APPEND VET_MANIFEST "art/${f}.gz\n")
endforeach()
string(APPEND VET_MANIFEST "art/sizes.txt\n")
foreach(name IN LISTS VET_SOUND_NAMES)
  string(APPEND VET_MANIFEST "sounds/${name}.${VET_SOUND_EXT}\n")
endforeach()
string(APPEND VET_MANIFEST "icons/vetclinic.svg\n")
include(cmake/Fonts.cmake)
file(CONFIGURE OUTPUT ${VET_DATA_BUILD_DIR}/manifest.txt CONTENT "${VET_MANIFEST}" @ONLY)

# The browser build has no icon theme, install or package (cmake/Web.cmake makes its page).
if(EMSCRIPTEN)
  return()
endif()

# ---- the desktop icon theme's PNG sizes, made from the SVG at build time ---------------------
add_executable(vet_icongen tools/icongen/main.cpp)
target_link_libraries(vet_icongen PRIVATE PkgConfig::SDL2 PkgConfig::SDL2_IMAGE vet_warnings)
set(VET_ICON_PNGS "")
foreach(size IN LISTS VET_ICON_SIZES)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${VET_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND vet_icongen ${CMAKE_SOURCE_DIR}/content/icon/vetclinic.svg ${png} ${size}
    DEPENDS vet_icongen ${CMAKE_SOURCE_DIR}/content/icon/vetclinic.svg
    COMMENT "Rasterising the application icon at ${size} px" VERBATIM)
  list(APPEND VET_ICON_PNGS ${png})
endforeach()
add_custom_target(vet_icons ALL DEPENDS ${VET_ICON_PNGS})

# ---- install ---------------------------------------------------------------------------------
# An optimised build installs its program stripped, as `cmake --install --strip` and the
# package do, also when the install is not asked to: the symbols are a sixth of its size.
# The build tree's own program keeps them for profiling.
if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  install(CODE "if(NOT DEFINED CMAKE_INSTALL_DO_STRIP)\n  set(CMAKE_INSTALL_DO_STRIP 1)\nendif()")
endif()
install(TARGETS vetclinic RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(VET_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/vetclinic)
install(FILES ${VET_DATA_BUILD_DIR}/manifest.txt DESTINATION ${VET_DATA_INSTALL_DIR})
install(FILES ${VET_FONT_FILES} DESTINATION ${VET_DATA_INSTALL_DIR}/fonts)
install(DIRECTORY ${VET_DATA_BUILD_DIR}/art/ DESTINATION ${VET_DATA_INSTALL_DIR}/art FILES_MATCHING PATTERN "*.gz")
install(FILES ${VET_DATA_BUILD_DIR}/art/sizes.txt DESTINATION ${VET_DATA_INSTALL_DIR}/art)
set(VET_SOUND_INSTALL_FILES "")
foreach(name IN LISTS VET_SOUND_NAMES)
  list(APPEND VET_SOUND_INSTALL_FILES ${VET_SOUNDS_DIR}/${name}.${VET_SOUND_EXT})
endforeach()
install(FILES ${VET_SOUND_INSTALL_FILES} DESTINATION ${VET_DATA_INSTALL_DIR}/sounds)
install(FILES ${CMAKE_SOURCE_DIR}/content/icon/vetclinic.svg DESTINATION ${VET_DATA_INSTALL_DIR}/icons)
foreach(size IN LISTS VET_ICON_SIZES)
  install(FILES ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${VET_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/content/icon/vetclinic.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${VET_APP_ID}.svg)
install(FILES packaging/${VET_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${VET_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# ---- the Debian package: cpack -G DEB in the build folder -------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vetclinic)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Paw Patch Studio")
set(CPACK_PACKAGE_CONTACT "Paw Patch Studio <games@pawpatch.studio>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "children's veterinary clinic game")
set(CPACK_PACKAGE_DESCRIPTION
    "Animal patients arrive at the clinic, each with an ailment; the child treats them with\n"
    "friendly tools and small mini-games, earns stars and unlocks more hospitals. Played by\n"
    "touch or mouse, with almost no text, for children from three to eight.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # SDL2, Box2D, SQLite, the C++ runtime
# SDL_mixer, SDL_image and SDL_ttf are opened at run time, where the automatic dependencies do
# not see them (cmake/SdlLibraries.cmake).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-noto-cjk, fonts-noto-color-emoji")
if(VET_SDL_LIBRARY_DEB_DEPENDS)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${VET_SDL_LIBRARY_DEB_DEPENDS}, ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
endif()
set(CPACK_STRIP_FILES ON)
include(CPack)
