# How the project's targets are made: warnings, layer libraries with the headers they
# offer, the shared test fixtures and the test executables.

# Project code builds with warnings on; third-party headers are included as system headers.
function(tilerun_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# The headers a target offers: <build>/include/<target>/<path> links to <base>/<path> for
# each folder or file given (relative to <base>), and that root is the target's only
# include directory. A target sees its own root and the roots of the targets it links
# PUBLIC, nothing else, so an include of a layer it does not link (the kit including a
# game header, the engine core including physics) fails to compile.
function(tilerun_headers target base)
  set(_root ${PROJECT_BINARY_DIR}/include/${target})
  foreach(_path IN LISTS ARGN)
    get_filename_component(_parent ${_root}/${_path} DIRECTORY)
    file(MAKE_DIRECTORY ${_parent})
    file(CREATE_LINK ${base}/${_path} ${_root}/${_path} SYMBOLIC)
  endforeach()
  get_target_property(_type ${target} TYPE)
  if(_type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${_root})
  else()
    target_include_directories(${target} PUBLIC ${_root})
  endif()
endfunction()

# A library of one layer: every .cpp below src/<folder> (recursively) for each folder
# given, its headers included as "<folder>/<file>.h". A library made of headers only is
# an INTERFACE one.
function(tilerun_library name)
  set(_srcs)
  foreach(_folder IN LISTS ARGN)
    file(GLOB_RECURSE _found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${_folder}/*.cpp)
    list(APPEND _srcs ${_found})
  endforeach()
  if(_srcs)
    add_library(${name} STATIC ${_srcs})
    tilerun_warnings(${name})
  else()
    add_library(${name} INTERFACE)
  endif()
  tilerun_headers(${name} ${PROJECT_SOURCE_DIR}/src ${ARGN})
endfunction()

# The tests' own code (test sources and fixtures) builds without optimisation whatever
# the build type: at -O2 it took half of a sanitized build's compile time, and it runs for
# moments. The libraries under test keep the build type's optimisation.
set(TILERUN_TEST_CODE_OPTIONS -O0)

# A layer of the shared test fixtures: every .cpp in tests/support/DIR, included as
# "support/DIR/<file>.h", linking the libraries given (every layer links `test_support`).
function(tilerun_test_support name dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/${dir}/*.cpp)
  add_library(${name} STATIC ${_srcs})
  tilerun_warnings(${name})
  target_compile_options(${name} PRIVATE ${TILERUN_TEST_CODE_OPTIONS})
  tilerun_headers(${name} ${CMAKE_CURRENT_SOURCE_DIR} support/${dir})
  if(NOT name STREQUAL "test_support")
    target_link_libraries(${name} PUBLIC test_support)
  endif()
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# One test executable per area: every .cpp in DIR, discovered by CTest test by test. The
# tests find the source tree's files through test_support, never next to the binary, so
# they pass from any build folder and any working directory.
function(tilerun_test name dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT _srcs)
    return()
  endif()
  add_executable(${name} ${_srcs})
  tilerun_warnings(${name})
  target_compile_options(${name} PRIVATE ${TILERUN_TEST_CODE_OPTIONS})
  # Every test file includes GoogleTest; parsed once a target instead of once a file.
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h>)
  target_link_libraries(${name} PRIVATE ${ARGN} test_support GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()
