#!/usr/bin/env bash
# Starts the desktop window when there is a display; otherwise serves the web
# edition on localhost.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/native/quenvale
fi
echo "No display: serving the web edition at http://127.0.0.1:5173/"
exec npm run --silent serve
