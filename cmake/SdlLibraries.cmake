# SDL_mixer, SDL_image and SDL_ttf on the desktop: the engine opens them when it first needs
# them (SDL_LoadObject), by the sonames found here, instead of linking them. Linked, they and
# the libraries they bring (sound formats, image codecs, font shaping) are loaded and resolved
# before main() runs, which costs more than the whole start of a bare SDL program; a headless
# run uses none of them. Their headers stay in use: the engine calls the functions through
# pointers of the headers' own types.
#
# Sets VET_SDL_LIBRARY_DEFINITIONS (the sonames as compile definitions) and
# VET_SDL_LIBRARY_DEB_DEPENDS (the Debian packages that ship them, since the package's
# automatic dependencies only see linked libraries).

# The soname written in a shared library (the name a program loads it by at run time).
function(vet_soname_of library out)
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${library} OUTPUT_VARIABLE dump RESULT_VARIABLE failed ERROR_QUIET)
  if(failed OR NOT dump MATCHES "SONAME +([^ \n]+)")
    message(FATAL_ERROR "Cannot read the soname of ${library} (objdump: ${CMAKE_OBJDUMP})")
  endif()
  set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

find_program(VET_DPKG_QUERY dpkg-query)
set(VET_SDL_LIBRARY_DEFINITIONS "")
set(VET_SDL_LIBRARY_DEB_DEPENDS "")
# prefix of pkg_check_modules, the library's own name in its link line, the define's name
foreach(entry "SDL2_MIXER;SDL2_mixer;VET_SONAME_SDL2_MIXER" "SDL2_IMAGE;SDL2_image;VET_SONAME_SDL2_IMAGE"
              "SDL2_TTF;SDL2_ttf;VET_SONAME_SDL2_TTF")
  list(GET entry 0 prefix)
  list(GET entry 1 name)
  list(GET entry 2 define)
  set(file "")
  foreach(linked IN LISTS ${prefix}_LINK_LIBRARIES)
    get_filename_component(base ${linked} NAME)
    if(base MATCHES "^lib${name}[.-]")
      set(file ${linked})
    endif()
  endforeach()
  if(NOT file)
    message(FATAL_ERROR "pkg-config found no library file for ${name} (${${prefix}_LINK_LIBRARIES})")
  endif()
  vet_soname_of(${file} soname)
  list(APPEND VET_SDL_LIBRARY_DEFINITIONS "${define}=\"${soname}\"")
  # The package that ships the file the loader opens, as the package database says; without
  # one, Debian's naming of a library's package after its soname (libSDL2_mixer-2.0.so.0 is in
  # libsdl2-mixer-2.0-0). The version found here is the least one the build was made against.
  get_filename_component(folder ${file} DIRECTORY)
  set(package "")
  if(VET_DPKG_QUERY AND EXISTS ${folder}/${soname})
    execute_process(COMMAND ${VET_DPKG_QUERY} -S ${folder}/${soname} OUTPUT_VARIABLE owner
                    RESULT_VARIABLE failed ERROR_QUIET)
    if(NOT failed AND owner MATCHES "^([a-z0-9][a-z0-9+.-]*)(:[a-z0-9-]+)?: ")
      set(package ${CMAKE_MATCH_1})
    endif()
  endif()
  if(NOT package)
    string(REGEX REPLACE "\\.so\\.([0-9]+)$" "-\\1" package ${soname})
    string(TOLOWER ${package} package)
    string(REPLACE "_" "-" package ${package})
  endif()
  message(STATUS "${name} is loaded at run time as ${soname}, from ${package}")
  list(APPEND VET_SDL_LIBRARY_DEB_DEPENDS "${package} (>= ${${prefix}_VERSION})")
endforeach()
string(REPLACE ";" ", " VET_SDL_LIBRARY_DEB_DEPENDS "${VET_SDL_LIBRARY_DEB_DEPENDS}")

# Their headers (and the definitions their pkg-config files ask for), without their libraries.
add_library(vet_sdl_library_headers INTERFACE)
foreach(prefix SDL2_MIXER SDL2_IMAGE SDL2_TTF)
  target_include_directories(vet_sdl_library_headers SYSTEM INTERFACE
                             $<TARGET_PROPERTY:PkgConfig::${prefix},INTERFACE_INCLUDE_DIRECTORIES>)
  target_compile_options(vet_sdl_library_headers INTERFACE $<TARGET_PROPERTY:PkgConfig::${prefix},INTERFACE_COMPILE_OPTIONS>)
endforeach()
