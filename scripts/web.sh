#!/usr/bin/env bash
# Builds the game for the browser into build/web/: index.html, page.js, tilerun.js,
# tilerun.wasm and tilerun.data (the asset folder). Serve it with scripts/serve-web.sh.
#
# Uses Debian's Emscripten; the libraries come from scripts/web-libs.sh, built once per
# machine and cached (~/.cache/tilerun-web, or TILERUN_WEB_CACHE), so a second run only
# builds the game. JOBS (default: the cores, at most 4) is the build's parallelism.
set -euo pipefail
cd "$(dirname "$0")/.."

# What the desktop build needs (its -dev packages give the versions to build), then the
# browser's tools: the compiler, the acorn module its JS tools load, tclsh and dpkg-source
# for the library sources.
bash scripts/setup.sh
WEB_PACKAGES=(emscripten node-acorn tcl dpkg-dev)
missing=()
for p in "${WEB_PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cores=$(nproc)
export JOBS=${JOBS:-$((cores < 4 ? cores : 4))}
source scripts/web-env.sh
web_emscripten_env
PREFIX=$(bash scripts/web-libs.sh | tail -n1)

BUILD=${BUILD_DIR:-build/web-cmake}
OUT=${WEB_OUT:-build/web}
mkdir -p "$(dirname "$BUILD")" "$OUT"
PKG_CONFIG_PATH="$PREFIX/lib/pkgconfig" emcmake cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTILERUN_TESTS=OFF -DTILERUN_BENCH=OFF -DTILERUN_FUZZ=OFF \
  -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" > "$BUILD.configure.log" 2>&1 ||
  { cat "$BUILD.configure.log" >&2; exit 1; }
# A failed build leaves no older game behind to be served or tested by mistake.
rm -f "$OUT/tilerun.js" "$OUT/tilerun.wasm" "$OUT/tilerun.data"
cmake --build "$BUILD" -j "$JOBS" --target tilerun

cp "$BUILD/tilerun.js" "$BUILD/tilerun.wasm" "$BUILD/tilerun.data" "$OUT/"
cp src/app/web/index.html src/app/web/page.js src/app/web/manifest.webmanifest "$OUT/"
echo "web: built $OUT (serve it with: bash scripts/serve-web.sh)"
