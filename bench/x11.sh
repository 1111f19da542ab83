#!/usr/bin/env bash
# Benchmark of the Linux hack: not a test, and not run by CI. Prints
#  (a) the share of one core the hack uses while it plays one screen (the
#      red alert) for 20 s in its own 1024 x 768 window on a virtual screen,
#      and the X server's share beside it;
#  (b) the time of one full ShowPage at 1024 x 768 and 3840 x 2160, beside
#      the same cairo calls made directly (bench/x11_page_bench.cpp);
#  (c) its resident memory at the start and after N minutes of all screens;
#  (d) how often it wakes (voluntary context switches) in two minutes of all
#      screens, beside the waits and picture changes that the screens'
#      scripts ask for in the same stretch, replayed from the same seed (the
#      wall clock is frozen at midnight UTC with libfaketime, so the seed,
#      milliseconds since midnight, is 0; the steady clock runs on);
#  (e) the time from its start to its first picture on a window (the intro
#      panel), beside XScreenSaver's own deco hack started the same way.
# Goals: at most 0.2 % of one core, a page within 1.10x, at most 12 MB,
# wake-ups at most 1.1 x the script's picture changes + 1 per second.
# bench/wakeups-wine.sh measures (d) for the Windows saver under Wine.
# Then bench/wayland.py measures (a), (c), (d) and (e) for the Wayland host,
# orvane-kestrune-wayland, on a headless sway.
# Usage: bench/x11.sh [N]   (minutes for (c), default 1)
set -euo pipefail
cd "$(dirname "$0")/.."
minutes="${1:-1}"
scripts/install-deps.sh

echo "Building the x11 hack and the page benchmark..."
cmake --preset x11 >/dev/null
cmake --build --preset x11 -j2 --target orvane-kestrune orvane_x11_page_bench orvane_x11_script_count \
    orvane_x11_first_picture orvane-kestrune-wayland >/dev/null
hack="$PWD/build/x11/orvane-kestrune"
page_bench="$PWD/build/x11/bench/orvane_x11_page_bench"
script_count="$PWD/build/x11/bench/orvane_x11_script_count"
first_picture="$PWD/build/x11/bench/orvane_x11_first_picture"
deco=/usr/libexec/xscreensaver/deco
libfaketime=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
[ -e "$libfaketime" ] && [ -x "$deco" ] ||
    apt-get install -y -o DPkg::Lock::Timeout=600 faketime xscreensaver-data >/dev/null

work=$(mktemp -d)
xvfb="" hack_pid="" launcher=()
cleanup() {
    [ -n "$hack_pid" ] && kill "$hack_pid" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"

# Starts the hack in its own window and waits out the intro panel (3 s) and
# a little more. A command before the hack's path (env ...) goes first.
start_hack() {
    "${launcher[@]}" "$hack" -window -geometry 1024x768 -modes "$1" >/dev/null 2>&1 &
    hack_pid=$!
    sleep 5
    kill -0 "$hack_pid" 2>/dev/null || { echo "the hack ended by itself" >&2; exit 1; }
}

stop_hack() {
    kill "$hack_pid" 2>/dev/null || true
    wait "$hack_pid" 2>/dev/null || true
    hack_pid=""
}

# utime + stime of a process in clock ticks: fields 14 and 15 of its stat,
# counted after the command name, which may hold spaces.
cpu_ticks() {
    local stat
    stat=$(cat "/proc/$1/stat")
    stat=${stat##*) }
    set -- $stat
    echo $((${12} + ${13}))
}

echo
echo "(a) Processor time while the red alert plays for 20 s (-modes ....X........)"
start_hack "....X........"
hz=$(getconf CLK_TCK)
hack_before=$(cpu_ticks "$hack_pid") xvfb_before=$(cpu_ticks "$xvfb")
sleep 20
hack_after=$(cpu_ticks "$hack_pid") xvfb_after=$(cpu_ticks "$xvfb")
kill -0 "$hack_pid" 2>/dev/null || { echo "the hack ended during the measurement" >&2; exit 1; }
share() { awk -v t="$1" -v hz="$hz" 'BEGIN { printf "%.2f %%", 100 * t / (hz * 20) }'; }
ticks=$((hack_after - hack_before))
echo "  hack $(share $ticks) of one core ($ticks ticks of 1/$hz s in 20 s); goal at most 0.2 %"
echo "  beside it, Xvfb (the virtual screen): $(share $((xvfb_after - xvfb_before)))"
stop_hack

echo
echo "(b) Drawing one page"
"$page_bench"

echo
echo "(c) Resident memory while all screens play (-modes XXXXXXXXXXXXX)"
start_hack "XXXXXXXXXXXXX"
echo "  at the start (after the intro): $(awk '/^VmRSS:/ { print $2 }' "/proc/$hack_pid/status") kB"
for minute in $(seq "$minutes"); do
    sleep 60
    kill -0 "$hack_pid" 2>/dev/null || { echo "the hack ended while playing" >&2; exit 1; }
    echo "  after $minute min: $(awk '/^VmRSS:/ { print $2 }' "/proc/$hack_pid/status") kB"
done
echo "  peak (VmHWM): $(awk '/^VmHWM:/ { print $2 }' "/proc/$hack_pid/status") kB; goal at most 12 MB (12288 kB)"
stop_hack

echo
echo "(d) Wake-ups while all screens play for two minutes (-modes XXXXXXXXXXXXX)"
launcher=(env LD_PRELOAD="$libfaketime" FAKETIME="2026-12-15 00:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1 TZ=UTC)
start_hack "XXXXXXXXXXXXX"
launcher=()
wakeups() { awk '/^voluntary_ctxt_switches:/ { print $2 }' "/proc/$1/status"; }
before=$(wakeups "$hack_pid")
sleep 120
after=$(wakeups "$hack_pid")
kill -0 "$hack_pid" 2>/dev/null || { echo "the hack ended while playing" >&2; exit 1; }
stop_hack
# The play starts 3 s after the hack does; the count began 5 s after it.
read -r waits changes < <("$script_count" 0 2000 122000)
awk -v w=$((after - before)) -v waits="$waits" -v changes="$changes" 'BEGIN {
    goal = 1.1 * changes + 120
    printf "  hack: %d wake-ups in 120 s, %.2f per second\n", w, w / 120
    printf "  the scripts asked for %d waits and %d picture changes in the same stretch (%.2f and %.2f per second)\n",
           waits, changes, waits / 120, changes / 120
    printf "  goal at most 1.1 x changes + 1 per second = %d (%.2f per second): %s\n", goal, goal / 120,
           (w <= goal ? "met" : "NOT met")
}'

echo
echo "(e) First picture on a 1024 x 768 window after exec (-window-id), five runs each, in turns"
hack_times="" deco_times=""
for _ in 1 2 3 4 5; do
    hack_times="$hack_times $("$first_picture" "$hack")"
    deco_times="$deco_times $("$first_picture" "$deco")"
done
median() { tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "  orvane-kestrune (intro panel): median $(echo $hack_times | median) ms of:$hack_times"
echo "  deco (XScreenSaver):           median $(echo $deco_times | median) ms of:$deco_times"
echo "  load average while measuring: $(cut -d' ' -f1-3 /proc/loadavg)"

echo
echo "The Wayland host"
python3 bench/wayland.py "$PWD/build/x11" "$minutes"
