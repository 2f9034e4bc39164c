# The browser build (Emscripten): what the toolchain needs beyond the desktop's flags.
# The libraries come from scripts/web-libs.sh; scripts/web.sh configures and builds.
include(CheckIncludeFileCXX)

# Emscripten ignores C++ exceptions unless asked; the game throws and catches them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

check_include_file_cxx(coroutine TILERUN_HAVE_COROUTINE_HEADER "-std=c++20")
if(NOT TILERUN_HAVE_COROUTINE_HEADER)
  include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/cmake/web/include)
endif()
