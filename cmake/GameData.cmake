# The game's data folder, its install rules and its Debian package.
#
# The data folder holds manifest.txt (every data file, one relative path a line), art/ (the
# SVG drawings, stored gzip-compressed: a fifth of their size, inflated when read, and
# sizes.txt, the table of their natural sizes), sounds/ (the generated sounds, Ogg Vorbis or in the browser WAV), fonts/ (cut fonts, see Fonts.cmake) and
# icons/ (the application icon). The build tree has one beside the program
# (build/<preset>/data); an install puts the same layout in
# share/vetclinic, beside games/vetclinic. The program finds it relative to
# itself (engine/include/engine/data/DataFiles.h), so no build path is compiled in.

include(GNUInstallDirs)
find_program(VET_PYTHON NAMES python3 REQUIRED)

set(VET_APP_ID com.pawpatchstudio.VetClinic)
set(VET_DATA_BUILD_DIR ${CMAKE_BINARY_DIR}/data)
set(VET_ICON_SIZES 48 64 128 256 512)

# The program is a game, so it goes where the system keeps games (/usr/games, /usr/local/games),
# which is on the users' PATH there.
set(VET_INSTALL_GAMESDIR games CACHE STRING "Where the program is installed, relative to the prefix")
# Where the installed data lies as seen from the installed program.
file(RELATIVE_PATH VET_DATA_FROM_BINDIR ${CMAKE_INSTALL_PREFIX}/${VET_INSTALL_GAMESDIR}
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
install(TARGETS vetclinic RUNTIME DESTINATION ${VET_INSTALL_GAMESDIR})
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
# The desktop entry is written at install time, when the prefix is known: it names the program
# by its full path unless the prefix is a system one, whose games folder is on PATH.
install(CODE "set(VET_DESKTOP_SOURCE \"${CMAKE_SOURCE_DIR}/packaging/${VET_APP_ID}.desktop\")
set(VET_DESKTOP_WORK_DIR \"${CMAKE_BINARY_DIR}/packaging/desktop\")
set(VET_DESKTOP_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
set(VET_DESKTOP_GAMESDIR \"${VET_INSTALL_GAMESDIR}\")")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/InstallDesktopFile.cmake)
install(FILES packaging/${VET_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/copyright LICENSE LICENSE-CC-BY-4.0 DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The changelog and the manual page, compressed as the system keeps them. The manual is made
# from the program's own --help and --version (help2man), so it always lists the options the
# program has; the sections --help does not cover come from packaging/vetclinic.h2m.
set(VET_PACKAGING_BUILD_DIR ${CMAKE_BINARY_DIR}/packaging)
add_custom_command(OUTPUT ${VET_PACKAGING_BUILD_DIR}/doc/changelog.gz
  COMMAND ${VET_PYTHON} ${CMAKE_SOURCE_DIR}/tools/datapack/gzip_files.py ${CMAKE_SOURCE_DIR}/packaging
          ${VET_PACKAGING_BUILD_DIR}/doc changelog
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog ${CMAKE_SOURCE_DIR}/tools/datapack/gzip_files.py
  COMMENT "Compressing the changelog" VERBATIM)
add_custom_target(vet_changelog ALL DEPENDS ${VET_PACKAGING_BUILD_DIR}/doc/changelog.gz)
install(FILES ${VET_PACKAGING_BUILD_DIR}/doc/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(VET_SUMMARY "children's veterinary clinic game")
find_program(VET_HELP2MAN help2man)
if(VET_HELP2MAN AND NOT CMAKE_CROSSCOMPILING)
  add_custom_command(OUTPUT ${VET_PACKAGING_BUILD_DIR}/vetclinic.6 ${VET_PACKAGING_BUILD_DIR}/man/vetclinic.6.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VET_PACKAGING_BUILD_DIR}/man
    COMMAND ${VET_HELP2MAN} --no-info --section=6
            --include=${CMAKE_SOURCE_DIR}/packaging/vetclinic.h2m --output=${VET_PACKAGING_BUILD_DIR}/vetclinic.6
            $<TARGET_FILE:vetclinic>
    COMMAND ${VET_PYTHON} ${CMAKE_SOURCE_DIR}/tools/datapack/gzip_files.py ${VET_PACKAGING_BUILD_DIR}
            ${VET_PACKAGING_BUILD_DIR}/man vetclinic.6
    DEPENDS vetclinic ${CMAKE_SOURCE_DIR}/packaging/vetclinic.h2m ${CMAKE_SOURCE_DIR}/tools/datapack/gzip_files.py
    COMMENT "Writing the manual page from --help" VERBATIM)
  add_custom_target(vet_manual ALL DEPENDS ${VET_PACKAGING_BUILD_DIR}/man/vetclinic.6.gz)
  install(FILES ${VET_PACKAGING_BUILD_DIR}/man/vetclinic.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  message(WARNING "help2man not found (scripts/setup.sh installs it): the install has no manual page")
endif()

# ---- the Debian package: cpack -G DEB in the build folder -------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vetclinic)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Paw Patch Studio")
set(CPACK_PACKAGE_CONTACT "Paw Patch Studio <games@pawpatch.studio>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${VET_SUMMARY}")
set(CPACK_PACKAGE_DESCRIPTION
    "Animal patients arrive at the clinic, each with an ailment, and the child\n"
    "treats them with friendly tools and small mini-games, earns stars and unlocks\n"
    "more hospitals. It is played by touch or mouse, with almost no text to read,\n"
    "and is made for children from three to eight.")
# The lines are joined as written: the text's own punctuation stays.
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # SDL2, Box2D, SQLite, Ogg Vorbis, zlib, the C++ runtime
# SDL_mixer, SDL_image and SDL_ttf are opened at run time, where the automatic dependencies do
# not see them: the same list the loader opens, with the packages that ship them
# (cmake/SdlLibraries.cmake).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${VET_SDL_LIBRARY_DEB_DEPENDS}")
# The game ships its own cut fonts; the full system fonts are only a fallback if those fail.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fonts-dejavu-core, fonts-noto-cjk, fonts-noto-color-emoji")
set(CPACK_STRIP_FILES ON)
include(CPack)
