#!/usr/bin/env bash
# Builds the native core and the Windows saver, then runs every test: the
# unit tests natively and under the sanitizers, brief fuzz runs, then the
# tests under Wine; the Linux hack and its tests (preset x11) in between, then
# the ARM packages and their tests under qemu (presets arm64, armhf).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

# Wine runs the 32-bit build where the kernel runs 32-bit programs, and the
# x86-64 build of the same sources where it cannot.
if /usr/lib/wine/wine --version >/dev/null 2>&1; then wine_preset=win32; else wine_preset=win64; fi

for preset in native sanitize fuzz x11 arm64 armhf web win32 $([ $wine_preset = win64 ] && echo win64); do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j2
done

# The win32 preset always runs: its size check needs no Wine.
status=0
for preset in native sanitize fuzz x11 arm64 armhf web win32 $([ $wine_preset = win64 ] && echo win64); do
    echo "== ctest --preset $preset"
    ctest --preset "$preset" || status=1
done
exit $status
