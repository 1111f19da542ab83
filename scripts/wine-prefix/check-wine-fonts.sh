#!/usr/bin/env bash
# Asks GDI in a Wine prefix which font it selects for each face the saver
# uses, and fails unless each is the stand-in with the Windows metrics.
# Usage: check-wine-fonts.sh PREFIX_DIR
# Environment: ORVANE_WINE_LOADER and ORVANE_FONT_PROBE as for
# prepare-wine-prefix.sh, which calls this after installing the fonts.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "check-wine-fonts: $*" >&2; exit 1; }

[ $# -eq 1 ] || fail "usage: check-wine-fonts.sh PREFIX_DIR"
prefix=$(realpath "$1")
[ -d "$prefix/drive_c" ] || fail "$prefix is not a Wine prefix"

# One line per request of font_probe.cpp. On Windows, bold Arial at cell
# height 100 has tmAveCharWidth 43 (Liberation Sans's own average gives 54),
# Courier New is fixed-pitch, 8 pixels wide at -13, and MS Sans Serif at -11
# is a bitmap face 5 pixels wide on average. "face" is the name asked for, as
# GetTextFace reports a substitute; "family" is the font file's own family.
expected="\
Arial bold 100: face=Arial family=Orvane Sans truetype=yes pitch=variable avg=43 height=100
Arial regular 100: face=Arial family=Orvane Sans truetype=yes pitch=variable avg=39 height=100
Courier New bold -13: face=Courier New family=Liberation Mono truetype=yes pitch=fixed avg=8 height=15
MS Sans Serif -11: face=MS Sans Serif family=- truetype=no pitch=variable avg=5 height=13"

if [ -z "${ORVANE_WINE_LOADER:-}" ]; then
    if /usr/lib/wine/wine64 --version >/dev/null 2>&1; then
        ORVANE_WINE_LOADER=/usr/lib/wine/wine64
    else
        ORVANE_WINE_LOADER=/usr/lib/wine/wine
    fi
fi
loader=$ORVANE_WINE_LOADER
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINESERVER="${WINESERVER:-$(dirname "$loader")/wineserver}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

probe=${ORVANE_FONT_PROBE:-}
if [ -z "$probe" ]; then
    case "$(basename "$loader")" in
    wine64*) compiler=x86_64-w64-mingw32-g++ ;;
    *) compiler=i686-w64-mingw32-g++ ;;
    esac
    probe="$work/font_probe.exe"
    "$compiler" -O1 -Wall -Wextra -static -o "$probe" "$here/font_probe.cpp" -lgdi32 ||
        fail "cannot compile the font probe with $compiler"
fi
[ -f "$probe" ] || fail "no font probe at $probe"

"$loader" "$probe" >"$work/probe.txt" 2>"$work/probe.err" ||
    fail "the font probe did not run in $prefix: $(cat "$work/probe.err")"
"$WINESERVER" -w
selected=$(tr -d '\r' <"$work/probe.txt")
[ "$selected" = "$expected" ] || fail "the fonts of $prefix lack the Windows metrics the saver needs
(a font is missing or not mapped in FontSubstitutes).
GDI selected:
$selected
Expected:
$expected"
echo "fonts checked: $prefix"
