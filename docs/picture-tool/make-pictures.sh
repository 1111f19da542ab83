#!/usr/bin/env bash
# Remakes the README's pictures in docs/pictures from the current x11 build:
# builds the picture tool in build/x11 and lets it draw them.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset x11 >/dev/null
cmake --build --preset x11 --target orvane_readme_pictures -j2
build/x11/pictures/readme_pictures write docs/pictures
ls -l docs/pictures
