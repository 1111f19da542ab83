#!/usr/bin/env bash
# Builds the saver and runs it under Wine: on $DISPLAY when there is one,
# otherwise in a virtual X server, taking a few screenshots.
# Usage: scripts/run-saver.sh [/s | /c | /p]   (default /s)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# The 32-bit saver where this kernel runs 32-bit programs, else the x86-64 build.
if /usr/lib/wine/wine --version >/dev/null 2>&1; then
    preset=win32 wine=/usr/lib/wine/wine
else
    preset=win64 wine=/usr/lib/wine/wine64
fi
cmake --preset $preset >/dev/null
cmake --build --preset $preset -j2 >/dev/null

switch="${1:-/s}"
saver="$PWD/build/$preset/OrvaneKestrune.scr"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=$preset
if [ -z "${WINEPREFIX:-}" ]; then
    WINEPREFIX="$PWD/build/wine-prefix-$preset"
    # One left by an earlier version of this script has no fonts: make it anew.
    [ -e "$WINEPREFIX/.orvane-prefix-ready" ] || rm -rf "$WINEPREFIX"
fi
export WINEPREFIX
ORVANE_WINE_LOADER=$wine ORVANE_FONT_PROBE="$PWD/build/$preset/scripts/wine-prefix/font_probe.exe" \
    scripts/wine-prefix/prepare-wine-prefix.sh "$WINEPREFIX" >/dev/null

if [ -n "${DISPLAY:-}" ]; then
    exec $wine "$saver" "$switch"
fi

shots="$PWD/build/screenshots"
mkdir -p "$shots"
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -wr 3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
trap 'wineserver -k 2>/dev/null || true; kill $xvfb 2>/dev/null || true; rm -f "$displayfile"' EXIT
for _ in $(seq 50); do [ -s "$displayfile" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$displayfile")"

xdotool mousemove 600 500 2>/dev/null || true
$wine "$saver" "$switch" &
for seconds in 2 6 15 30; do
    sleep $((seconds - ${last:-0})); last=$seconds
    import -window root "$shots/saver-${seconds}s.png"
done
echo "Screenshots after 2, 6, 15 and 30 s: $shots"
