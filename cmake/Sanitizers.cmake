# Address and undefined-behaviour sanitizers for the whole build (clang), and
# the coverage instrumentation libFuzzer needs. One build folder serves both
# the sanitized test suite and the fuzz targets.
if(NOT (KIV_SANITIZE OR KIV_BUILD_FUZZ))
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "KIV_SANITIZE and KIV_BUILD_FUZZ need clang (CMAKE_CXX_COMPILER=clang++-14)")
endif()
# Any finding stops the program, so that a test or a fuzz run fails on it.
add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
# Programs built against the installed libraries link with the same runtimes.
set(KIV_SANITIZER_LINK_FLAGS -fsanitize=address,undefined)
add_link_options(${KIV_SANITIZER_LINK_FLAGS})
if(KIV_BUILD_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
