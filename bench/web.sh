#!/usr/bin/env bash
# Benchmark of the browser host: builds the page and prints, side by side,
# its size, its time to the first picture, the renderer and GPU processes'
# share of a core on the settled idle page, with all screens and with Red
# Alert, and its wake-ups against the scripts' waits (bench/web.js).
# Usage: bench/web.sh [MINUTES]   (minutes of all screens for the wake-ups, default 1)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset web >/dev/null
cmake --build --preset web -j2 --target orvane_web_page >/dev/null
(cd tests/web && [ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund --prefer-offline >/dev/null)
node bench/web.js build/web/orvane-kestrune.html "${1:-1}"
