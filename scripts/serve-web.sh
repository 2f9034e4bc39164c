#!/usr/bin/env bash
# Serves build/web (bash scripts/web.sh builds it) at http://127.0.0.1:8000/ for a browser
# on this machine. Options: --port N, --host ADDR (another address, for a phone on the
# same network: the machine's address, or 0.0.0.0), --dir DIR, --quiet.
set -euo pipefail
cd "$(dirname "$0")/.."
exec /usr/bin/python3 scripts/serve-web.py "$@"
