# Shared build rules: every folder of ours is one library (or one test or bench binary)
# whose sources are the .cpp files in it.

set(STACKWAY_CONTENT_DIR ${PROJECT_SOURCE_DIR}/content)

add_library(stackway_options INTERFACE)
target_compile_options(stackway_options INTERFACE -Wall -Wextra -Werror -Wnon-virtual-dtor)
# GCC 12 reports false positives inside libstdc++'s string code at -O2 and above.
target_compile_options(stackway_options INTERFACE
                       $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict -Wno-stringop-overflow>)
# The web toolchain's coroutines are the pre-standard ones (see platform/engine/coroutine.h).
if(EMSCRIPTEN)
  target_compile_options(stackway_options INTERFACE -Wno-deprecated-experimental-coroutine)
endif()
if(STACKWAY_SANITIZE)
  target_compile_options(stackway_options INTERFACE -fsanitize=address,undefined
                         -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(stackway_options INTERFACE -fsanitize=address,undefined)
endif()
if(STACKWAY_FUZZ)
  target_compile_options(stackway_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined)
  target_link_options(stackway_options INTERFACE -fsanitize=address,undefined)
endif()

# stackway_library(<name> [DEPS <targets>...])
# Builds the .cpp files of the current folder; headers are included as "platform/<dir>/x.h"
# or "game/<dir>/x.h" relative to src/.
function(stackway_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE stackway_options)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# stackway_test(<name> DEPS <targets>...)
# One GoogleTest binary from the .cpp files of the current folder, registered with ctest.
function(stackway_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock
                                        stackway_options)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "STACKWAY_CONTENT_DIR=${STACKWAY_CONTENT_DIR}")
endfunction()

# stackway_bench(<name> DEPS <targets>...)
function(stackway_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark stackway_options)
endfunction()

# Adds every listed sub-folder that has a CMakeLists.txt, so a new room plugs in by existing.
function(stackway_add_rooms)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
