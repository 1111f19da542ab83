# Sourced by the benchmarks under Wine, from the repository's root:
#   start_wine_session PREFIX ARCH FONT_PROBE
# prepares the Wine prefix PREFIX (ARCH win32 or win64, fonts checked with
# FONT_PROBE) and starts a 1024 x 768 Xvfb of its own as DISPLAY. $wine names
# the loader. Everything started (the saver in $saver_pid, wineserver, Xvfb)
# ends with the script; $work is a scratch folder until then.

start_wine_session() {
    export WINEPREFIX=$1 WINEARCH=$2 WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=" WINESERVER=/usr/lib/wine/wineserver
    ORVANE_WINE_LOADER=$wine ORVANE_FONT_PROBE=$3 scripts/wine-prefix/prepare-wine-prefix.sh "$WINEPREFIX" >/dev/null
    "$WINESERVER" -k 2>/dev/null || true

    work=$(mktemp -d)
    xvfb="" saver_pid=""
    trap end_wine_session EXIT
    Xvfb -displayfd 3 -screen 0 1024x768x24 -wr -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(head -n1 "$work/display")"
}

end_wine_session() {
    [ -n "$saver_pid" ] && kill "$saver_pid" 2>/dev/null || true
    "$WINESERVER" -k 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}

# Puts Modes=$1 alone in the [OrvaneKestrune] section of the prefix's WIN.INI.
set_modes() {
    local ini="$WINEPREFIX/drive_c/windows/win.ini"
    touch "$ini"
    awk '/^\[/ { mine = ($0 ~ /^\[OrvaneKestrune\]/) } !mine' "$ini" >"$work/win.ini"
    printf '[OrvaneKestrune]\r\nModes=%s\r\n' "$1" >>"$work/win.ini"
    mv "$work/win.ini" "$ini"
}

# The wineserver of this prefix: its working folder is named after the
# prefix's device and inode (other runs on the machine have their own).
wineserver_pid() {
    local server pid
    server=$(printf 'server-%s-%x' "$(stat -c %D "$WINEPREFIX")" "$(stat -c %i "$WINEPREFIX")")
    for pid in $(ls /proc | grep -E '^[0-9]+$'); do
        case "$(cat "/proc/$pid/comm" 2>/dev/null)" in
        wineserver*) [[ "$(readlink "/proc/$pid/cwd" 2>/dev/null)" == */"$server" ]] && { echo "$pid"; return 0; } ;;
        esac
    done
    return 0
}
