# Run by `cmake --install` (and by cpack): installs the desktop entry with an Exec line that
# starts the installed program. Under a system prefix (/usr, /usr/local) the games folder is on
# PATH and the entry names the program alone; under any other prefix (~/games/vetclinic, say)
# it names the program by its full path, which nothing else would find.
#
# Set by the install rules (cmake/GameData.cmake): VET_DESKTOP_SOURCE (the entry in the sources),
# VET_DESKTOP_WORK_DIR (a build folder to write the installed entry in), VET_DESKTOP_DATADIR and
# VET_DESKTOP_GAMESDIR (the data and games folders, relative to the prefix).

get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
if(prefix STREQUAL "/usr" OR prefix STREQUAL "/usr/local")
  set(exec "vetclinic")
else()
  set(program "${prefix}/${VET_DESKTOP_GAMESDIR}/vetclinic")
  # The desktop entry's quoting: a path with a space or another reserved character goes in
  # double quotes, in which ", `, $ and \ take a backslash; then the value's own escaping
  # doubles every backslash, and a % is written %%.
  if(program MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" program "${program}")
    set(program "\"${program}\"")
  endif()
  string(REPLACE "\\" "\\\\" program "${program}")
  string(REPLACE "%" "%%" exec "${program}")
endif()

file(READ "${VET_DESKTOP_SOURCE}" entry)
# A placeholder first, so that no backslash of the path is read as a group reference.
string(REGEX REPLACE "\nExec=[^\n]*" "\nExec=@VET_EXEC@" entry "${entry}")
string(REPLACE "@VET_EXEC@" "${exec}" entry "${entry}")
get_filename_component(name "${VET_DESKTOP_SOURCE}" NAME)
# One work folder for each destination, so that installs to different places at once (the
# package and a home install, say) do not write over each other's entry.
string(MD5 destination "$ENV{DESTDIR}|${CMAKE_INSTALL_PREFIX}")
set(work "${VET_DESKTOP_WORK_DIR}/${destination}")
file(WRITE "${work}/${name}" "${entry}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${VET_DESKTOP_DATADIR}/applications" TYPE FILE
     FILES "${work}/${name}")
