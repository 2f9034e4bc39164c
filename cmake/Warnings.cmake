# Project code builds with warnings on; third-party headers are included as system headers.
function(tilerun_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# A library of one layer folder: every .cpp below DIR (recursively) except tests.
function(tilerun_library name dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(_srcs)
    add_library(${name} STATIC ${_srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
  endif()
  if(_srcs)
    tilerun_warnings(${name})
  endif()
endfunction()

# Links a library publicly whether it is a STATIC or an INTERFACE one.
function(tilerun_link name)
  get_target_property(_type ${name} TYPE)
  if(_type STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${name} INTERFACE ${ARGN})
  else()
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
endfunction()

# A layer of the shared test fixtures: every .cpp in tests/support/DIR, included as
# "support/DIR/<file>.h", linking the libraries given (every layer links `test_support`).
function(tilerun_test_support name dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/${dir}/*.cpp)
  add_library(${name} STATIC ${_srcs})
  tilerun_warnings(${name})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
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
  target_link_libraries(${name} PRIVATE ${ARGN} test_support GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()
