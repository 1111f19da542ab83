#!/usr/bin/env bash
# Makes a Wine prefix in which the fonts the saver asks for carry the metrics
# of the Windows fonts of those names, and proves it before calling it ready:
#   Arial          -> Orvane Sans, a copy of Liberation Sans with Arial's
#                     average character width (make_metric_fonts.py)
#   Courier New    -> Liberation Mono (Courier New's widths and average)
#   MS Sans Serif  -> Wine's bitmap MS Sans Serif (fonts-wine)
# A font that is missing or not selected fails the preparation; nothing falls
# back to another face.
#
# Usage: prepare-wine-prefix.sh PREFIX_DIR
# Environment:
#   WINEARCH            win32 or win64, for a new prefix (Wine's default: win64)
#   ORVANE_WINE_LOADER  the Wine loader that boots the prefix and runs the
#                       probe (default: /usr/lib/wine/wine64 where it runs,
#                       else /usr/lib/wine/wine)
#   ORVANE_FONT_PROBE   font_probe.exe built for that loader's word size
#                       (default: compiled here with mingw-w64)
#   DISPLAY             used by the boot when set
# A prefix already marked ready by the same version of this script is left as
# it is. PREFIX_DIR is this script's own: an unfinished one it made is made
# anew, but a folder it did not make is never removed.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "prepare-wine-prefix: $*" >&2; exit 1; }

[ $# -eq 1 ] || fail "usage: prepare-wine-prefix.sh PREFIX_DIR"
prefix=$(realpath -m "$1")
ready_mark="$prefix/.orvane-prefix-ready"
making_mark="$prefix/.orvane-prefix-making"

liberation_dir=/usr/share/fonts/truetype/liberation2
wine_fonts_dir=/usr/share/wine/fonts

# Another version of these files makes another prefix.
version=$(cat "$0" "$here"/{check-wine-fonts.sh,make_metric_fonts.py,font_probe.cpp} | sha1sum | cut -d' ' -f1)
if [ -f "$ready_mark" ] && [ "$(cat "$ready_mark")" = "$version" ]; then
    exit 0
fi

if [ -z "${ORVANE_WINE_LOADER:-}" ]; then
    if /usr/lib/wine/wine64 --version >/dev/null 2>&1; then
        ORVANE_WINE_LOADER=/usr/lib/wine/wine64
    else
        ORVANE_WINE_LOADER=/usr/lib/wine/wine
    fi
fi
export ORVANE_WINE_LOADER
loader=$ORVANE_WINE_LOADER
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINESERVER="${WINESERVER:-$(dirname "$loader")/wineserver}"

for font in "$liberation_dir"/LiberationSans-{Regular,Bold}.ttf "$liberation_dir"/LiberationMono-{Regular,Bold}.ttf; do
    [ -f "$font" ] || fail "missing $font: install the Debian package fonts-liberation2"
done
[ -f "$wine_fonts_dir/sserife.fon" ] ||
    fail "missing $wine_fonts_dir/sserife.fon: install the Debian package fonts-wine"
/usr/bin/python3 -c "import fontTools" 2>/dev/null ||
    fail "Python's fontTools is missing: install the Debian package python3-fonttools"

# Only a prefix this script (or the scripts before it) began may be removed.
if [ -e "$prefix" ] && [ -n "$(ls -A "$prefix")" ]; then
    ours=no
    for mark in .orvane-prefix-ready .orvane-prefix-making .prepared .orvane-template-ready; do
        [ -e "$prefix/$mark" ] && ours=yes
    done
    [ $ours = yes ] || fail "$prefix exists and was not made by this script; remove it or choose another folder"
    "$WINESERVER" -k 2>/dev/null || true
    rm -rf "$prefix"
fi
mkdir -p "$prefix"
touch "$making_mark"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$loader" wineboot -i >"$work/wineboot.log" 2>&1 || fail "wineboot -i failed in $prefix: $(cat "$work/wineboot.log")"
"$WINESERVER" -w
fonts="$prefix/drive_c/windows/Fonts"
[ -d "$fonts" ] || fail "wineboot made no $fonts"

/usr/bin/python3 "$here/make_metric_fonts.py" "$liberation_dir" "$fonts" >/dev/null ||
    fail "cannot make the Orvane Sans fonts"
cp "$liberation_dir"/LiberationMono-{Regular,Bold}.ttf "$wine_fonts_dir/sserife.fon" "$fonts/"

# Wine links the 32-bit registry view of FontSubstitutes to the 64-bit one,
# so one key serves both word sizes.
printf '%s\r\n' 'REGEDIT4' '' \
    '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes]' \
    '"Arial"="Orvane Sans"' \
    '"Courier New"="Liberation Mono"' >"$prefix/drive_c/orvane-fonts.reg"
"$loader" regedit /S 'C:\orvane-fonts.reg' >/dev/null 2>&1 || fail "regedit could not map the fonts in $prefix"
rm "$prefix/drive_c/orvane-fonts.reg"

"$here/check-wine-fonts.sh" "$prefix" || exit 1

echo "$version" >"$ready_mark"
rm "$making_mark"
echo "Wine prefix ready, with Windows' font metrics: $prefix"
