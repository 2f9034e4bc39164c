#!/usr/bin/env bash
# Plays the browser build (build/web, from bash scripts/web.sh) in headless Chromium:
# tests/web/browser_test.mjs, against the desktop build's screenshot of the home screen.
#
# The desktop tilerun for that screenshot is DESKTOP_TILERUN, else the first of
# build/test, build/release and build/dev that has one. Installs Debian's chromium and the
# test's npm package (playwright-core, which drives it) when they are missing. Pictures and
# the reference land in build/web-test.
set -euo pipefail
cd "$(dirname "$0")/.."
SITE=${WEB_OUT:-build/web}
OUT=build/web-test

if [ ! -f "$SITE/tilerun.wasm" ]; then
  echo "web-test: $SITE holds no browser build; make it with: bash scripts/web.sh" >&2
  exit 1
fi

if ! command -v chromium > /dev/null; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends chromium
fi
if [ ! -d tests/web/node_modules/playwright-core ]; then
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
fi

TILERUN=${DESKTOP_TILERUN:-}
if [ -z "$TILERUN" ]; then
  for b in build/test build/release build/dev; do
    if [ -x "$b/tilerun" ]; then TILERUN=$b/tilerun; break; fi
  done
fi
if [ -z "$TILERUN" ]; then
  echo "web-test: no desktop tilerun for the reference picture; build one (bash scripts/test.sh) or set DESKTOP_TILERUN" >&2
  exit 1
fi

mkdir -p "$OUT"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
  "$TILERUN" screenshot --scene Home --out "$OUT/home-desktop.png" > /dev/null 2>&1 ||
  { echo "web-test: $TILERUN screenshot --scene Home failed" >&2; exit 1; }
node tests/web/browser_test.mjs --site "$SITE" --reference "$OUT/home-desktop.png" --out "$OUT"
