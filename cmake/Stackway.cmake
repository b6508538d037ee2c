# Shared build rules: every folder of ours is one library (or one test or bench binary)
# whose sources are the .cpp files in it.

set(STACKWAY_CONTENT_DIR ${PROJECT_SOURCE_DIR}/content)

add_library(stackway_options INTERFACE)
target_compile_options(stackway_options INTERFACE -Wall -Wextra -Werror -Wnon-virtual-dtor)
# No fused multiply-adds: a fused one rounds once where the plain pair rounds twice, so a
# compiler or machine that fuses (GCC does by default where the target has FMA) would give other
# bits than one that does not, and the same seed would play differently.
target_compile_options(stackway_options INTERFACE -ffp-contract=off)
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

# stackway_library(<name> [DEPS <targets>...] [INTERNAL <headers>...])
# Builds the .cpp files of the current folder (a room); headers are included as
# "platform/<dir>/x.h" or "game/<dir>/x.h".
#
# A room's DEPS are the one truth of what it may include. No target sees src/ whole: each
# room offers its headers through an include root of its own in the build tree
# (rooms/<name>/public, one link per header), which reaches only the targets that link the room,
# directly or through a room that lists it. Including a room that is not listed so fails to
# build. INTERNAL headers stay out of that root: only the room's own sources (which see the whole
# folder through rooms/<name>/own) include them.
function(stackway_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;INTERNAL" ${ARGN})
  file(RELATIVE_PATH room ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE stackway_options)
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  set(base ${PROJECT_BINARY_DIR}/rooms/${name})
  file(REMOVE_RECURSE ${base})
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(MAKE_DIRECTORY ${base}/public/${room})
  foreach(header ${headers})
    if(NOT header IN_LIST ARG_INTERNAL)
      file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${base}/public/${room}/${header}
           SYMBOLIC)
    endif()
  endforeach()
  foreach(header ${ARG_INTERNAL})
    if(NOT header IN_LIST headers)
      message(FATAL_ERROR "${name}: INTERNAL names ${header}, which is not a header of ${room}")
    endif()
  endforeach()
  if(sources)
    stackway_link_tree(${base}/own/${room} ${CMAKE_CURRENT_SOURCE_DIR})
    target_include_directories(${name} PRIVATE ${base}/own INTERFACE ${base}/public)
  else()
    target_include_directories(${name} INTERFACE ${base}/public)
  endif()
endfunction()

# Makes `link` a symbolic link to the folder `target` (once; the parents are made as needed).
function(stackway_link_tree link target)
  if(NOT IS_SYMLINK ${link})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${target} ${link} SYMBOLIC)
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
