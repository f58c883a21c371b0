# The browser build, configured by `make web` with emcmake against the libraries that
# scripts/web-deps.sh builds.
#
# The headless runner as a node program (build-web/wulin.js): it reads and writes the real
# file system, so that it runs exactly what the native binary runs, for the same dump.
target_link_options(wulin PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0
  -sALLOW_MEMORY_GROWTH=1)

# The game in a browser page: build-web/index.html with the files it loads, served as they
# are by `make serve-web`. The data (assets/ and the media) are packed into wulin-web.data
# and appear to the game as /assets and /media.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(page_dir ${CMAKE_SOURCE_DIR}/src/web/page)
set(page_files index.html page.js sw.js manifest.webmanifest icon.svg)
set(module_pre ${CMAKE_SOURCE_DIR}/src/web/module_pre.js)
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
list(TRANSFORM page_files PREPEND ${page_dir}/ OUTPUT_VARIABLE page_paths)

add_executable(wulin_browser src/web/main.cpp)
set_target_properties(wulin_browser PROPERTIES OUTPUT_NAME wulin-web
  LINK_DEPENDS "${module_pre};${asset_files};${page_paths}")
target_include_directories(wulin_browser PRIVATE ${WULIN_VIEWS}/web)
target_link_libraries(wulin_browser PRIVATE wulin_app wulin_autoplay wulin_game wulin_sdl wulin_headless
  wulin_offline_ads wulin_sqlite wulin_engine nlohmann_json::nlohmann_json)
target_link_options(wulin_browser PRIVATE -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -lidbfs.js
  # SDL's sound needs two JavaScript helpers named with a '$', which no command line carries
  # unharmed from here: a response file holds that one option.
  @${CMAKE_SOURCE_DIR}/src/web/sdl_audio_link.rsp
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString
  "SHELL:--pre-js ${module_pre}"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${WULIN_MEDIA_DIR}@/media")
foreach(media wulin_art wulin_sound wulin_fonts)
  if(TARGET ${media})
    add_dependencies(wulin_browser ${media})
  endif()
endforeach()
add_custom_command(TARGET wulin_browser POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=${page_dir} "-DPAGE_FILES=${page_files}" -DSITE_DIR=${CMAKE_BINARY_DIR}
    -DRSVG_CONVERT=${RSVG_CONVERT} -P ${CMAKE_SOURCE_DIR}/cmake/web_site.cmake
  COMMENT "The page and its icons, version.js"
  VERBATIM)
