# The layers of the code and the one way they depend, in one table. Each layer is one
# library target, compiled against a view of src/ that holds only the folders it may
# include: a header from a layer it may not see does not build. The "layers" test reads the
# same table and checks every #include of src/, so the rule is written down here.
#
# wulin_layer(NAME FOLDERS <folders of src/> USES <layers it may include> [OWNS <library header prefixes>])
#   OWNS: system headers only this layer may include (a library behind one adapter).

set(WULIN_LAYER_TABLE "")
set(WULIN_VIEWS ${CMAKE_BINARY_DIR}/layer-views)

function(wulin_layer name)
  cmake_parse_arguments(L "" "" "FOLDERS;USES;OWNS" ${ARGN})
  set(WULIN_LAYER_${name}_FOLDERS ${L_FOLDERS} PARENT_SCOPE)
  set(visible ${L_FOLDERS})
  foreach(use IN LISTS L_USES)
    if(NOT DEFINED WULIN_LAYER_${use}_FOLDERS)
      message(FATAL_ERROR "layer ${name} uses ${use}, which is not declared above it")
    endif()
    list(APPEND visible ${WULIN_LAYER_${use}_FOLDERS})
  endforeach()
  set(view ${WULIN_VIEWS}/${name})
  file(REMOVE_RECURSE ${view})
  set(sources "")
  foreach(folder IN LISTS visible)
    get_filename_component(parent ${view}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
  endforeach()
  foreach(folder IN LISTS L_FOLDERS)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")  # a program's entry point belongs to its executable
  if(sources)
    add_library(wulin_${name} STATIC ${sources})
    target_include_directories(wulin_${name} PRIVATE ${view})
    foreach(use IN LISTS L_USES)
      target_link_libraries(wulin_${name} PRIVATE wulin_${use})
    endforeach()
  else()
    add_library(wulin_${name} INTERFACE)
    target_include_directories(wulin_${name} INTERFACE ${view})
  endif()
  string(REPLACE ";" " " f "${L_FOLDERS}")
  string(REPLACE ";" " " u "${L_USES}")
  string(REPLACE ";" " " o "${L_OWNS}")
  set(WULIN_LAYER_TABLE "${WULIN_LAYER_TABLE}${name}|${f}|${u}|${o}\n" PARENT_SCOPE)
endfunction()

#           layer         folders of src/                                    may include
wulin_layer(platform      FOLDERS platform)
wulin_layer(box2d         FOLDERS backends/box2d                             OWNS box2d/)
wulin_layer(engine        FOLDERS engine              USES platform box2d)
wulin_layer(sqlite        FOLDERS backends/sqlite     USES platform engine   OWNS sqlite3.h)
wulin_layer(offline_ads   FOLDERS backends/offline_ads USES platform engine)
wulin_layer(headless      FOLDERS backends/headless   USES platform engine)
wulin_layer(sdl           FOLDERS backends/sdl        USES platform engine   OWNS SDL)
wulin_layer(game          FOLDERS battle hero enemies shots hub title ads game USES platform)
wulin_layer(autoplay      FOLDERS autoplay            USES platform engine offline_ads)
wulin_layer(app           FOLDERS app                 USES platform engine sqlite offline_ads headless sdl game autoplay)
wulin_layer(web           FOLDERS web                 USES platform engine sqlite offline_ads headless sdl autoplay app OWNS emscripten)

file(WRITE ${CMAKE_BINARY_DIR}/layers.txt "${WULIN_LAYER_TABLE}")
