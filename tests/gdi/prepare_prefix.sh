#!/usr/bin/env bash
# Makes the Wine prefix named by WINEPREFIX unless a finished one is there.
# Usage: prepare_prefix.sh WINE_LOADER   (WINEARCH and WINESERVER set by the caller)
set -euo pipefail
loader=$1
[ -f "$WINEPREFIX/.prepared" ] && exit 0
rm -rf "$WINEPREFIX"
"$loader" wineboot -i >/dev/null 2>&1
"$WINESERVER" -w
touch "$WINEPREFIX/.prepared"
echo "Wine prefix ready: $WINEPREFIX"
