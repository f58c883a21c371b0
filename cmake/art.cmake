# Pictures: every sprite of assets/sprites.json is drawn as SVG by our generators and
# rasterised by librsvg at 1x and 2x into ${WULIN_MEDIA_DIR}/sprites; the icon goes to
# ${WULIN_MEDIA_DIR}/icons. The driver re-rasterises only sprites whose SVG changed.
if(NOT DEFINED WULIN_MEDIA_DIR)
  set(WULIN_MEDIA_DIR ${CMAKE_BINARY_DIR}/media)
endif()

if(NOT DEFINED Python3_ROOT_DIR)
  set(Python3_ROOT_DIR /usr)  # the system interpreter, which Debian's python3-fonttools serves
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(WULIN_RSVG rsvg-convert REQUIRED)

set(WULIN_ART_DIR ${CMAKE_SOURCE_DIR}/assets/art)
file(GLOB WULIN_ART_SOURCES CONFIGURE_DEPENDS ${WULIN_ART_DIR}/gen/*.py)
set(WULIN_ART_STAMP ${CMAKE_BINARY_DIR}/art/sprites.stamp)

add_custom_command(
  OUTPUT ${WULIN_ART_STAMP}
  COMMAND ${Python3_EXECUTABLE} ${WULIN_ART_DIR}/gen/build_art.py
          --sprites ${CMAKE_SOURCE_DIR}/assets/sprites.json
          --svg-dir ${CMAKE_BINARY_DIR}/art/svg
          --out ${WULIN_MEDIA_DIR}/sprites
          --icons ${WULIN_MEDIA_DIR}/icons
          --jobs 6
  COMMAND ${CMAKE_COMMAND} -E touch ${WULIN_ART_STAMP}
  DEPENDS ${WULIN_ART_SOURCES} ${CMAKE_SOURCE_DIR}/assets/sprites.json
  COMMENT "Drawing the sprites"
  VERBATIM)
add_custom_target(wulin_art ALL DEPENDS ${WULIN_ART_STAMP})

if(WULIN_TESTS)
  foreach(check sprites_built rigs_valid rig_sampling build_failures)
    add_test(NAME art.${check}
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/art/test_${check}.py
        --assets ${CMAKE_SOURCE_DIR}/assets --src ${CMAKE_SOURCE_DIR}/src --media ${WULIN_MEDIA_DIR})
  endforeach()
endif()
