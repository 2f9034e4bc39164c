#!/usr/bin/env bash
# Regenerates every committed picture and sound under assets/ from the generators in tools/.
set -euo pipefail
cd "$(dirname "$0")/.."
exec /usr/bin/python3 tools/generate_assets.py "$@"
