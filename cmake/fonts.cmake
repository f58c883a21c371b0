# The game's two fonts, cut down at build time to the characters it shows so they load fast:
# a brush font for titles and big numbers, a plain sans for small text, both from Debian's
# font packages. A character the game shows but a font lacks fails the "font_coverage" test.
# A cut-down font is a modified version under the fonts' licence (SIL OFL 1.1), which may
# not carry the reserved font names: the subsets keep only the copyright and licence entries
# of the name table.
find_program(PYFTSUBSET pyftsubset REQUIRED)
find_program(FONT_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)  # the one Debian's fonttools serves
set(WULIN_BRUSH_FONT /usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf CACHE FILEPATH "brush font")
set(WULIN_SANS_FONT /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc CACHE FILEPATH "sans font")
set(WULIN_SANS_FONT_NUMBER 2 CACHE STRING "the Simplified Chinese face in the sans collection")
foreach(font ${WULIN_BRUSH_FONT} ${WULIN_SANS_FONT})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "font ${font} is missing: scripts/setup.sh installs it")
  endif()
endforeach()

set(chars_script ${CMAKE_SOURCE_DIR}/assets/fonts/game_chars.py)
set(chars ${CMAKE_BINARY_DIR}/fonts/game_chars.txt)
set(fonts_out ${WULIN_MEDIA_DIR}/fonts)
file(GLOB_RECURSE font_text_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*.json
  ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)

add_custom_command(OUTPUT ${chars}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fonts
  COMMAND ${FONT_PYTHON} ${chars_script} ${CMAKE_SOURCE_DIR} ${chars}
  DEPENDS ${chars_script} ${font_text_sources}
  COMMENT "Collecting the characters the game shows")
add_custom_command(OUTPUT ${fonts_out}/brush.ttf ${fonts_out}/sans.otf
  COMMAND ${CMAKE_COMMAND} -E make_directory ${fonts_out}
  COMMAND ${PYFTSUBSET} ${WULIN_BRUSH_FONT} --text-file=${chars} --output-file=${fonts_out}/brush.ttf
          --layout-features=* --no-hinting --name-IDs=0,13,14
  COMMAND ${PYFTSUBSET} ${WULIN_SANS_FONT} --font-number=${WULIN_SANS_FONT_NUMBER} --text-file=${chars}
          --output-file=${fonts_out}/sans.otf --layout-features=* --no-hinting --name-IDs=0,13,14
  DEPENDS ${chars}
  COMMENT "Subsetting the game's fonts")
add_custom_target(wulin_fonts ALL DEPENDS ${fonts_out}/brush.ttf ${fonts_out}/sans.otf)

if(WULIN_TESTS)
  add_test(NAME font_coverage COMMAND ${FONT_PYTHON} ${chars_script} ${CMAKE_SOURCE_DIR} --check
    ${fonts_out}/brush.ttf ${fonts_out}/sans.otf)
endif()
