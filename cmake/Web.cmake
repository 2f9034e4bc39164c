# The browser build (Emscripten): what the toolchain needs beyond the desktop's flags.
# The libraries come from scripts/web-libs.sh; scripts/web.sh configures and builds.
include(CheckCXXSourceCompiles)

# Emscripten ignores C++ exceptions unless asked; the game throws and catches them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Debian's Emscripten ships libc++ 13, which lacks parts of C++20 the game uses;
# cmake/web/include fills them (coroutine, charconv, bit) for that library only.
check_cxx_source_compiles("
  #include <version>
  #if !defined(_LIBCPP_VERSION) || _LIBCPP_VERSION >= 14000
  #error a newer library
  #endif
  int main() { return 0; }" TILERUN_LIBCXX_13)
if(TILERUN_LIBCXX_13)
  include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/cmake/web/include)
  # clang warns that the std::experimental types will go; they are what this library has.
  add_compile_options(-Wno-deprecated-experimental-coroutine)
endif()

# The game as a web page: tilerun.js and tilerun.wasm, the asset folder packed into
# tilerun.data (mounted at /assets, where the game finds it from its working folder),
# the page's storage code (src/app/web/storage.js) and the functions the page calls.
function(tilerun_web_executable target)
  set(_web ${PROJECT_SOURCE_DIR}/src/app/web)
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_tilerun_page_state,_tilerun_page_hidden
    -sEXPORTED_RUNTIME_METHODS=UTF8ToString
    # Emscripten's JavaScript functions that SDL's own JavaScript calls without declaring
    # them (a file: their names start with '$', which no build tool passes on unharmed).
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${_web}/library-functions.txt
    -lidbfs.js
    "SHELL:--pre-js ${_web}/storage.js"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets")
  file(GLOB_RECURSE _assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${_web}/storage.js ${_assets})
endfunction()
