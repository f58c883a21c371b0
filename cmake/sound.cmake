# Sounds: every name in assets/sounds.json is rendered by our generator from its source,
# assets/sound/effects/NAME.json or assets/sound/music/NAME.json, into the media folder at the
# path sounds.json gives. A sound is made again only when its source, the instruments or the
# generator change; a faulty source names its file and stops the build.
if(NOT DEFINED Python3_ROOT_DIR)
  set(Python3_ROOT_DIR /usr)  # the system interpreter, which Debian's python3-numpy serves
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)
execute_process(COMMAND ${Python3_EXECUTABLE} -c "import numpy" RESULT_VARIABLE numpy_missing OUTPUT_QUIET ERROR_QUIET)
if(numpy_missing)
  message(FATAL_ERROR "the sound generator needs numpy for ${Python3_EXECUTABLE} (python3-numpy, see scripts/setup.sh)")
endif()
find_program(WULIN_OGGENC oggenc REQUIRED)

set(WULIN_SOUND_SOURCES ${CMAKE_SOURCE_DIR}/assets/sound)
set(WULIN_SOUND_LIST ${CMAKE_SOURCE_DIR}/assets/sounds.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${WULIN_SOUND_LIST})
file(GLOB WULIN_SOUND_GENERATOR CONFIGURE_DEPENDS ${WULIN_SOUND_SOURCES}/synth/*.py)
file(READ ${WULIN_SOUND_LIST} sound_list)
string(JSON sound_count LENGTH "${sound_list}")
math(EXPR sound_last "${sound_count} - 1")
set(WULIN_SOUND_FILES)
foreach(index RANGE ${sound_last})
  string(JSON sound_name MEMBER "${sound_list}" ${index})
  string(JSON sound_path GET "${sound_list}" ${sound_name})
  set(sound_source)
  foreach(kind effects music)
    if(EXISTS ${WULIN_SOUND_SOURCES}/${kind}/${sound_name}.json)
      set(sound_source ${WULIN_SOUND_SOURCES}/${kind}/${sound_name}.json)
    endif()
  endforeach()
  if(NOT sound_source)
    message(FATAL_ERROR "assets/sounds.json: sound '${sound_name}' has no source "
      "assets/sound/effects/${sound_name}.json or assets/sound/music/${sound_name}.json")
  endif()
  set(sound_file ${WULIN_MEDIA_DIR}/${sound_path})
  add_custom_command(OUTPUT ${sound_file}
    COMMAND ${Python3_EXECUTABLE} ${WULIN_SOUND_SOURCES}/synth/generate.py ${sound_source} ${sound_file}
    DEPENDS ${sound_source} ${WULIN_SOUND_SOURCES}/instruments.json ${WULIN_SOUND_GENERATOR}
    COMMENT "Sound ${sound_name}"
    VERBATIM)
  list(APPEND WULIN_SOUND_FILES ${sound_file})
endforeach()
add_custom_target(wulin_sound ALL DEPENDS ${WULIN_SOUND_FILES})

if(WULIN_TESTS)
  foreach(group Clips Files Levels Determinism Faults Tuning)
    add_test(NAME sound.${group}
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/sound/sound_test.py
        ${CMAKE_SOURCE_DIR}/assets ${WULIN_MEDIA_DIR} ${group})
  endforeach()
endif()
