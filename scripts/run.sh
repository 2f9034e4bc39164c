#!/usr/bin/env bash
# Installs what the game needs, builds it optimised and starts it. Extra arguments go to tilerun.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD=${BUILD_DIR:-build/release}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTILERUN_TESTS=OFF -DTILERUN_BENCH=OFF
cmake --build "$BUILD" -j "$(nproc)" --target tilerun
exec "$BUILD/tilerun" "$@"
