#!/usr/bin/env bash
# Benchmark of the saver under Wine: not a test, and not run by CI. Prints
#  (a) the share of one core the saver process uses while it plays one
#      screen (the red alert) for 20 s on a 1024 x 768 virtual screen;
#  (b) the time of one full ShowPage at 1024 x 768 and 3840 x 2160, beside
#      the same GDI calls made directly (bench/page_bench.cpp), and of
#      PrepareOfflineImage at 1024 x 768, 3840 x 2160 and 7680 x 4320
#      (bench/offline_bench.cpp);
#  (c) the saver's resident memory at the start and after N minutes of all
#      screens;
#  (d) the time from an input (a key; a one-pixel mouse move) to the saver's
#      window being gone from the X screen, 20 tries each, beside the same
#      for the least a saver window does (bench/close_on_input.cpp), timed
#      by bench/input_to_gone.py.
# Usage: bench/run.sh [N]   (minutes for (c), default 1)
set -euo pipefail
cd "$(dirname "$0")/.."
minutes="${1:-1}"
scripts/install-deps.sh

# The 32-bit build where this kernel runs 32-bit programs, else the x86-64 one.
if /usr/lib/wine/wine --version >/dev/null 2>&1; then
    preset=win32 wine=/usr/lib/wine/wine toolchain=i686-w64-mingw32
else
    preset=win64 wine=/usr/lib/wine/wine64 toolchain=x86_64-w64-mingw32
fi
echo "Building the $preset saver and the page benchmark..."
cmake --preset $preset >/dev/null
cmake --build --preset $preset -j2 --target OrvaneKestrune orvane_font_probe >/dev/null
cmake -S bench -B build/bench-$preset -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/$toolchain.cmake" \
      -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
cmake --build build/bench-$preset -j2 >/dev/null
saver="$PWD/build/$preset/OrvaneKestrune.scr"
page_bench="$PWD/build/bench-$preset/orvane_page_bench.exe"
offline_bench="$PWD/build/bench-$preset/orvane_offline_bench.exe"
close_on_input="$PWD/build/bench-$preset/orvane_close_on_input.exe"

source bench/wine_session.sh
start_wine_session "$PWD/build/bench-wine-prefix-$preset" $preset "$PWD/build/$preset/scripts/wine-prefix/font_probe.exe"

# Starts the saver and waits out the intro panel (3 s) and a little more.
start_saver() {
    "$wine" "$saver" /s >/dev/null 2>&1 &
    saver_pid=$!
    sleep 5
    kill -0 "$saver_pid" 2>/dev/null || { echo "the saver ended by itself" >&2; exit 1; }
}

stop_saver() {
    kill "$saver_pid" 2>/dev/null || true
    wait "$saver_pid" 2>/dev/null || true
    saver_pid=""
    "$WINESERVER" -k 2>/dev/null || true
    sleep 1
}

# utime + stime of a process in clock ticks: fields 14 and 15 of its stat,
# counted after the command name, which may hold spaces.
cpu_ticks() {
    local stat
    [ -n "$1" ] || { echo 0; return 0; }
    stat=$(cat "/proc/$1/stat")
    stat=${stat##*) }
    set -- $stat
    echo $((${12} + ${13}))
}

resident_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }


echo
echo "(a) Processor time while the red alert plays for 20 s (Modes=....X........)"
set_modes "....X........"
start_saver
ticks_per_second=$(getconf CLK_TCK)
server_pid=$(wineserver_pid)
saver_before=$(cpu_ticks "$saver_pid") xvfb_before=$(cpu_ticks "$xvfb") server_before=$(cpu_ticks "$server_pid")
sleep 20
saver_after=$(cpu_ticks "$saver_pid") xvfb_after=$(cpu_ticks "$xvfb") server_after=$(cpu_ticks "$server_pid")
[ -n "$server_pid" ] || server_after=-1 server_before=0
kill -0 "$saver_pid" 2>/dev/null || { echo "the saver ended during the measurement" >&2; exit 1; }
share() { awk -v t="$1" -v hz="$ticks_per_second" 'BEGIN { if (t < 0) print "not found"; else printf "%.2f %%", 100 * t / (hz * 20) }'; }
echo "  saver process $(share $((saver_after - saver_before))) of one core ($((saver_after - saver_before)) ticks of 1/$ticks_per_second s in 20 s); goal at most 0.5 %"
echo "  beside it, wineserver (timers, messages): $(share $((server_after - server_before)));" \
     "Xvfb (the virtual screen): $(share $((xvfb_after - xvfb_before)))"
stop_saver
echo
echo "(b) Drawing one page; making the offline picture"
"$wine" "$page_bench" >"$work/page_bench.txt" 2>/dev/null
"$WINESERVER" -w
cat "$work/page_bench.txt"
"$wine" "$offline_bench" >"$work/offline_bench.txt" 2>/dev/null
"$WINESERVER" -w
cat "$work/offline_bench.txt"

echo
echo "(c) Resident memory while all screens play (Modes=XXXXXXXXXXXXX)"
set_modes "XXXXXXXXXXXXX"
start_saver
echo "  at the start (after the intro): $(resident_kb "$saver_pid") kB"
for minute in $(seq "$minutes"); do
    sleep 60
    kill -0 "$saver_pid" 2>/dev/null || { echo "the saver ended while playing" >&2; exit 1; }
    echo "  after $minute min: $(resident_kb "$saver_pid") kB"
done
echo "  peak (VmHWM): $(awk '/^VmHWM:/ { print $2 }' "/proc/$saver_pid/status") kB"
stop_saver

# The X window of the visible window with this title, once it shows.
wait_for_window() {
    local id
    for _ in $(seq 600); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "no window \"$1\" showed" >&2
    return 1
}

# exit_time TITLE SETTLE INPUT PROGRAM [ARGUMENT]: starts the program with
# the pointer at rest, gives it the input once its window has stood SETTLE
# seconds, and prints the milliseconds from the input to the window's
# disappearance. The pointer stays where the last move left it: Wine saw that
# move, while a move made with no Wine window up would reach the next window
# as a move from where Wine last saw the pointer, and end it at once.
exit_time() {
    local title=$1 settle=$2 input=$3 window pid
    shift 3
    "$wine" "$@" >/dev/null 2>&1 &
    pid=$!
    window=$(wait_for_window "$title")
    sleep "$settle"
    python3 bench/input_to_gone.py "$window" "$input"
    wait "$pid" || true
}

# The median of the numbers in a file; the least, the median and the most.
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
spread() {
    printf "min %6.1f ms, median %6.1f ms, max %6.1f ms" "$(sort -n "$1" | head -n1)" "$(median "$1")" \
        "$(sort -n "$1" | tail -n1)"
}

echo
echo "(d) From an input to the desktop: the window gone from the X screen, 20 tries each,"
echo "    the saver (past its intro, the red alert playing) and a minimal window taking turns"
set_modes "....X........"
# Without a window manager (Xvfb has none), Wine waits up to 2 s for one's
# answer whenever a shown full-screen window goes, which would make both
# figures about 2.1 s; unmanaged, the times are the programs' own.
x11_driver='HKCU\Software\Wine\X11 Driver'
"$wine" reg add "$x11_driver" /v Managed /d N /f >/dev/null 2>&1
"$WINESERVER" -w
xdotool mousemove 512 384
for input in key move; do
    : >"$work/saver-times"
    : >"$work/least-times"
    for _ in $(seq 20); do
        exit_time "Orvane Kestrune" 4 $input "$saver" /s >>"$work/saver-times"
        exit_time "Close On Input" 1 $input "$close_on_input" >>"$work/least-times"
    done
    echo "  $input: the saver          $(spread "$work/saver-times")"
    echo "  $input: a minimal window   $(spread "$work/least-times")"
    ratio=$(awk -v s="$(median "$work/saver-times")" -v l="$(median "$work/least-times")" \
        'BEGIN { printf "%.2f", s / l }')
    echo "  $input: median of the saver / median of the minimal window = $ratio (goal at most 1.2)"
done
"$wine" reg delete "$x11_driver" /v Managed /f >/dev/null 2>&1
"$WINESERVER" -w
