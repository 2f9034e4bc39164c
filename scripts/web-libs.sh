#!/usr/bin/env bash
# Builds the C and C++ libraries the game links for the browser, from Debian's source
# packages of the versions the desktop build uses, into a prefix cached per machine.
# Prints the prefix's path as its last line. A second run with the same versions finds
# everything built and does nothing (no network either).
#
# Sources come through apt-get source, with a deb-src entry for the archive this machine
# already uses, kept in a private apt folder: the system's own lists are never touched.
# Header-only libraries (nlohmann-json, CLI11) are used from their Debian packages as
# they are.
#
# Needs Debian's emscripten, node-acorn, dpkg-dev, tcl (SQLite makes its single source
# file with tclsh) and a host C compiler; scripts/web.sh installs them.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/web-env.sh
cores=$(nproc)
JOBS=${JOBS:-$((cores < 4 ? cores : 4))}

# source package | the -dev package whose version the desktop build uses, in build order
LIBS=(
  "zlib zlib1g-dev"
  "libpng1.6 libpng-dev"
  "libsdl2 libsdl2-dev"
  "libsdl2-image libsdl2-image-dev"
  "libsdl2-mixer libsdl2-mixer-dev"
  "freetype libfreetype-dev"
  "libsdl2-ttf libsdl2-ttf-dev"
  "pugixml libpugixml-dev"
  "libzstd libzstd-dev"
  "libpolyclipping libpolyclipping-dev"
  "box2d libbox2d-dev"
  "sqlite3 libsqlite3-dev"
  "fmtlib libfmt-dev"
  "spdlog libspdlog-dev"
)

say() { echo "web-libs: $*" >&2; }

web_emscripten_env

APT_DIR="$WEB_CACHE/apt"
APT_OPTS=(-o "Dir::Etc::SourceList=$APT_DIR/sources.list" -o "Dir::Etc::SourceParts=$APT_DIR/sources.list.d"
  -o "Dir::State::Lists=$APT_DIR/lists" -o "Dir::Cache=$APT_DIR/cache" -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache="
  -o "APT::Sandbox::User=$(id -un)")
APT_READY=0

# The source lists of the Debian archive the system's own apt uses, fetched once per run
# that needs them, into the private folder.
apt_ready() {
  [ "$APT_READY" = 1 ] && return 0
  mkdir -p "$APT_DIR/lists/partial" "$APT_DIR/cache/archives/partial" "$APT_DIR/sources.list.d"
  : > "$APT_DIR/sources.list"
  rm -f "$APT_DIR/sources.list.d/"*
  local f n=0
  # deb822 files: each stanza of Debian's own archive again, as deb-src.
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk -v RS= -v ORS='\n\n' '/debian-archive-keyring|deb\.debian\.org|security\.debian\.org/ && /(^|\n)Types:[^\n]*deb/ {
        sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f" \
      > "$APT_DIR/sources.list.d/src-$n.sources"
    n=$((n + 1))
  done
  # one-line files: each "deb" line of a Debian archive as a "deb-src" line.
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    grep -E '^deb\s.*(debian\.org|/debian)' "$f" | sed -E 's/^deb\s/deb-src /' >> "$APT_DIR/sources.list" || true
  done
  if ! grep -qs . "$APT_DIR/sources.list" "$APT_DIR/sources.list.d/"*; then
    say "found no Debian archive in /etc/apt/sources.list* to take the source packages from"
    exit 1
  fi
  say "updating the source lists (private apt folder $APT_DIR)"
  apt-get "${APT_OPTS[@]}" -qq update >&2
  APT_READY=1
}

installed_version() {  # the source version of an installed binary package, or nothing
  dpkg-query -W -f='${Status}|${source:Version}\n' "$1" 2>/dev/null | awk -F'|' '/install ok installed/ {print $2}'
}

source_versions() {  # every version of a source package the archive lists, newest first
  apt-cache "${APT_OPTS[@]}" showsrc "$1" 2>/dev/null | awk '/^Version:/ {print $2}' | sort -u |
    while read -r v; do echo "$v"; done | sort -V -r
}

upstream_of() { local v=${1#*:}; echo "${v%-*}"; }

# Unpacks a source package into $WEB_CACHE/src and sets SRC_DIR to its folder. The
# version the desktop uses is taken when the archive still serves its source; when it
# does not (an update whose sources left the mirror), the newest one of the same
# upstream release. Downloads stay in src/dl; the unpacked tree goes once built.
fetch_source() {
  local pkg=$1 want=$2 dir="$WEB_CACHE/src"
  apt_ready
  mkdir -p "$dir/dl"
  local candidates=("$want") v
  while read -r v; do
    [ "$v" != "$want" ] && [ "$(upstream_of "$v")" = "$(upstream_of "$want")" ] && candidates+=("$v")
  done < <(source_versions "$pkg")
  for v in "${candidates[@]}"; do
    local dsc="$dir/dl/${pkg}_${v#*:}.dsc" into="$dir/dl/${pkg}_${v//:/_}"
    if [ -f "$dsc" ] || (cd "$dir/dl" && apt-get "${APT_OPTS[@]}" -qq source --download-only "$pkg=$v" >/dev/null 2>&1); then
      [ "$v" != "$want" ] && say "$pkg: using $v (the archive no longer serves the source of $want)"
      rm -rf "$into"
      dpkg-source -x "$dsc" "$into" > "$into.log" 2>&1 || { cat "$into.log" >&2; exit 1; }
      rm -f "$into.log"
      SRC_DIR=$into
      return
    fi
  done
  say "cannot fetch the source of $pkg $want (nor of another $(upstream_of "$want") release)"
  exit 1
}

# ---- the recipes: each builds one library from its source folder $1 into $PREFIX ----

cmake_lib() {  # cmake_lib SRC [cmake options...]
  local src=$1; shift
  local b="$BUILD_ROOT/$(basename "$src")"
  rm -rf "$b"
  emcmake cmake -S "$src" -B "$b" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_CXX_FLAGS="-fexceptions" \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
    -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF "$@" > "$b.log" 2>&1 || { tail -40 "$b.log" >&2; return 1; }
  cmake --build "$b" -j "$JOBS" >> "$b.log" 2>&1 || { tail -40 "$b.log" >&2; return 1; }
  cmake --install "$b" >> "$b.log" 2>&1 || { tail -40 "$b.log" >&2; return 1; }
  rm -rf "$b"
}

# zlib's own configure script: its CMake file renames a header inside the source tree.
build_zlib() {
  local b="$BUILD_ROOT/zlib"
  rm -rf "$b" && cp -a "$1" "$b"
  (cd "$b" && CFLAGS="-O2 -DNDEBUG" emconfigure ./configure --static --prefix="$PREFIX" > build.log 2>&1 &&
    emmake make -j "$JOBS" libz.a >> build.log 2>&1 && emmake make install >> build.log 2>&1) ||
    { tail -40 "$b/build.log" >&2; return 1; }
  rm -rf "$b"
}
build_libpng1.6() { cmake_lib "$1" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_BUILD_ZLIB=OFF; }
build_libsdl2() { cmake_lib "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF; }
build_libsdl2-image() {
  cmake_lib "$1" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SVG=OFF
}
build_libsdl2-mixer() {
  cmake_lib "$1" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_CMD=OFF
}
build_freetype() {
  cmake_lib "$1" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON
}
build_libsdl2-ttf() { cmake_lib "$1" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF; }
build_pugixml() { cmake_lib "$1" -DPUGIXML_BUILD_TESTS=OFF; }
build_libzstd() {
  cmake_lib "$1/build/cmake" -DZSTD_BUILD_PROGRAMS=OFF -DZSTD_BUILD_SHARED=OFF -DZSTD_BUILD_STATIC=ON \
    -DZSTD_BUILD_TESTS=OFF -DZSTD_MULTITHREAD_SUPPORT=OFF -DZSTD_LEGACY_SUPPORT=OFF
}
build_libpolyclipping() { cmake_lib "$1/cpp"; }
build_box2d() { cmake_lib "$1" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF; }
build_fmtlib() { cmake_lib "$1" -DFMT_TEST=OFF -DFMT_DOC=OFF -DFMT_INSTALL=ON; }
build_spdlog() {
  cmake_lib "$1" -DSPDLOG_FMT_EXTERNAL=ON -DSPDLOG_BUILD_SHARED=OFF -DSPDLOG_BUILD_EXAMPLE=OFF \
    -DSPDLOG_BUILD_TESTS=OFF -DSPDLOG_INSTALL=ON
}
# SQLite's source tree makes its single-file amalgamation with host tools (lemon, tclsh);
# that file is then compiled for the browser. No threads there, and no extensions to load.
build_sqlite3() {
  local b="$BUILD_ROOT/sqlite3"
  rm -rf "$b" && mkdir -p "$b"
  (cd "$b" && CC=cc "$1/configure" --disable-tcl --disable-readline > configure.log 2>&1 &&
    make sqlite3.c > make.log 2>&1) || { tail -40 "$b"/*.log >&2; return 1; }
  emcc -O2 -DNDEBUG -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$b/sqlite3.c" -o "$b/sqlite3.o"
  mkdir -p "$PREFIX/include" "$PREFIX/lib"
  emar rcs "$PREFIX/lib/libsqlite3.a" "$b/sqlite3.o"
  cp "$b/sqlite3.h" "$b/sqlite3ext.h" "$PREFIX/include/"
  rm -rf "$b"
}

# ---- the run ----

declare -A WANT
for entry in "${LIBS[@]}"; do
  read -r pkg dev <<< "$entry"
  v=$(installed_version "$dev")
  if [ -z "$v" ]; then
    apt_ready
    v=$(source_versions "$pkg" | head -n1)
    [ -n "$v" ] || { say "no source package $pkg in the archive"; exit 1; }
    say "$dev is not installed; building $pkg $v, the newest the archive has"
  fi
  WANT[$pkg]=$v
done

key_text="emscripten $EMSCRIPTEN_VERSION"
for entry in "${LIBS[@]}"; do read -r pkg dev <<< "$entry"; key_text+=" $pkg=${WANT[$pkg]}"; done
KEY=$(echo "$key_text" | sha256sum | cut -c1-16)
PREFIX="$WEB_CACHE/libs-$KEY"
BUILD_ROOT="$PREFIX/.build"
mkdir -p "$PREFIX/.stamps" "$BUILD_ROOT"
echo "$key_text" > "$PREFIX/.versions"

# Each library's stamp holds its version, its recipe and the stamps before it, so a
# changed recipe or an earlier library rebuilt builds it again.
chain=""
for entry in "${LIBS[@]}"; do
  read -r pkg dev <<< "$entry"
  recipe=$(declare -f "build_$pkg" cmake_lib)
  stamp=$(printf '%s\n%s\n%s\n' "${WANT[$pkg]}" "$recipe" "$chain" | sha256sum | cut -c1-16)
  chain+=" $stamp"
  if [ "$(cat "$PREFIX/.stamps/$pkg" 2>/dev/null)" = "$stamp" ]; then continue; fi
  fetch_source "$pkg" "${WANT[$pkg]}"
  say "building $(basename "$SRC_DIR") for the browser"
  start=$SECONDS
  "build_$pkg" "$SRC_DIR"
  rm -rf "$SRC_DIR"
  echo "$stamp" > "$PREFIX/.stamps/$pkg"
  say "  done in $((SECONDS - start)) s"
done
rm -rf "$BUILD_ROOT"

# Header-only libraries: the Debian packages' headers and CMake files as they are, seen
# through links in the prefix, so the browser build finds them without seeing the rest
# of /usr/include (whose headers are the host's).
for hdr in "nlohmann nlohmann_json nlohmann-json3-dev" "CLI CLI11 libcli11-dev"; do
  read -r inc cm dev <<< "$hdr"
  if [ ! -d "/usr/include/$inc" ] || [ ! -d "/usr/share/cmake/$cm" ]; then
    say "$dev is not installed (bash scripts/setup.sh installs it)"
    exit 1
  fi
  mkdir -p "$PREFIX/include" "$PREFIX/share/cmake"
  ln -sfn "/usr/include/$inc" "$PREFIX/include/$inc"
  ln -sfn "/usr/share/cmake/$cm" "$PREFIX/share/cmake/$cm"
done
echo "$PREFIX"
