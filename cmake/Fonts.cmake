# The fonts the game ships: DejaVu Sans Bold, Noto Sans CJK Bold (its Simplified Chinese
# face) and Noto Color Emoji from their Debian packages, cut at build time to the characters
# the game draws (tools/fontcut/glyphs.py finds them in the sources). The cut fonts lie in
# the data folder's fonts/, are read through the data seam like the art, and keep the
# browser download small; the full Debian files stay the fallback where they are installed.
find_program(VET_PYTHON NAMES python3 REQUIRED)
find_program(VET_PYFTSUBSET NAMES pyftsubset REQUIRED)
set(VET_FONT_SOURCES
    "main.ttf|/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf|0"
    "cjk.otf|/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc|2"
    "emoji.ttf|/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf|0")
set(VET_GLYPHS ${CMAKE_BINARY_DIR}/fonts/glyphs.txt)

# The character scan runs at every build; it rewrites the list only when it changes.
add_custom_target(vet_glyphs
  COMMAND ${VET_PYTHON} ${CMAKE_SOURCE_DIR}/tools/fontcut/glyphs.py ${VET_GLYPHS}
          ${CMAKE_SOURCE_DIR}/game ${CMAKE_SOURCE_DIR}/content ${CMAKE_SOURCE_DIR}/app
  BYPRODUCTS ${VET_GLYPHS}
  COMMENT "Collecting the characters the game draws" VERBATIM)

set(VET_FONT_FILES "")
foreach(entry IN LISTS VET_FONT_SOURCES)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 from)
  list(GET parts 2 face)
  set(to ${VET_DATA_BUILD_DIR}/fonts/${name})
  add_custom_command(OUTPUT ${to}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VET_DATA_BUILD_DIR}/fonts
    COMMAND ${VET_PYFTSUBSET} ${from} --font-number=${face} --text-file=${VET_GLYPHS} --layout-features=*
            --desubroutinize --output-file=${to}
    DEPENDS ${VET_GLYPHS} ${from}
    COMMENT "Cutting ${name} to the game's characters" VERBATIM)
  list(APPEND VET_FONT_FILES ${to})
  string(APPEND VET_MANIFEST "fonts/${name}\n")
endforeach()
add_custom_target(vet_fonts ALL DEPENDS ${VET_FONT_FILES})
add_dependencies(vet_fonts vet_glyphs)
