# The fuzz targets: one executable around each LLVMFuzzerTestOneInput of fuzz/, whose committed
# corpus is in fuzz/corpus/<name>/. With WULIN_FUZZ (`make fuzz`, clang) they are linked with
# libFuzzer and its sanitizers; in the plain build they are linked with a driver that runs the
# corpus once, as the test fuzz_corpus_<name>, so every input that ever crashed one stays a test.
set(WULIN_FUZZ_TARGETS scene_loader template_loader skeleton_loader script store recording picture sound font)
add_custom_target(fuzz_targets)
foreach(name IN LISTS WULIN_FUZZ_TARGETS)
  if(WULIN_FUZZ)
    add_executable(fuzz_${name} fuzz/${name}.cpp)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(fuzz_${name} fuzz/${name}.cpp fuzz/replay_main.cpp)
    add_test(NAME fuzz_corpus_${name} COMMAND fuzz_${name} ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name})
  endif()
  target_include_directories(fuzz_${name} PRIVATE src fuzz tests)
  target_link_libraries(fuzz_${name} PRIVATE ${WULIN_ALL_LAYERS} ${WULIN_SDL_LIBRARIES})
  target_compile_definitions(fuzz_${name} PRIVATE WULIN_ASSETS="${CMAKE_SOURCE_DIR}/assets")
  add_dependencies(fuzz_targets fuzz_${name})
endforeach()
