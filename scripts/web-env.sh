# Sourced by the browser build scripts: where the per-machine cache lives and the
# environment Debian's Emscripten needs to run.
#
# TILERUN_WEB_CACHE  the cache folder (default ~/.cache/tilerun-web): source packages,
#                    the writable Emscripten cache and the built libraries, each keyed by
#                    the versions it was made from, so a second build only builds the game.

WEB_CACHE=${TILERUN_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tilerun-web}

# Debian's emcc ships its system libraries in a read-only, frozen cache; emcc still needs
# to build a few variants on first use, so it works on a copy of its own.
web_emscripten_env() {
  local version
  version=$(dpkg-query -W -f='${Version}' emscripten 2>/dev/null) || {
    echo "web: Debian's emscripten package is not installed (bash scripts/web.sh installs it)" >&2
    return 1
  }
  EMSCRIPTEN_VERSION=$version
  local cache="$WEB_CACHE/emcache-${version//[^A-Za-z0-9.+-]/_}"
  if [ ! -f "$cache/.tilerun-copied" ]; then
    rm -rf "$cache"
    mkdir -p "$WEB_CACHE"
    cp -a /usr/share/emscripten/cache "$cache.tmp"
    mv "$cache.tmp" "$cache"
    touch "$cache/.tilerun-copied"
  fi
  export EM_CACHE="$cache" EM_FROZEN_CACHE=0
  # The JS parts of emcc need acorn, which Debian installs as a node module of its own;
  # the machine's node may not be Debian's and would not look there.
  local acorn
  acorn=$(dpkg -L node-acorn 2>/dev/null | grep '/acorn/package.json$' | head -n1)
  [ -n "$acorn" ] || {
    echo "web: Debian's node-acorn package is not installed (bash scripts/web.sh installs it)" >&2
    return 1
  }
  export NODE_PATH="$(dirname "$(dirname "$acorn")")${NODE_PATH:+:$NODE_PATH}"
}
