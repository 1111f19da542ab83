#!/usr/bin/env bash
# Benchmark of the Linux hack: not a test, and not run by CI. Prints
#  (a) the share of one core the hack uses while it plays one screen (the
#      red alert) for 20 s in its own 1024 x 768 window on a virtual screen,
#      and the X server's share beside it;
#  (b) the time of one full ShowPage at 1024 x 768 and 3840 x 2160, beside
#      the same cairo calls made directly (bench/x11_page_bench.cpp);
#  (c) its resident memory at the start and after N minutes of all screens.
# Goals: at most 0.2 % of one core, a page within 1.10x, at most 12 MB.
# Usage: bench/x11.sh [N]   (minutes for (c), default 1)
set -euo pipefail
cd "$(dirname "$0")/.."
minutes="${1:-1}"
scripts/install-deps.sh

echo "Building the x11 hack and the page benchmark..."
cmake --preset x11 >/dev/null
cmake --build --preset x11 -j2 --target orvane-kestrune orvane_x11_page_bench >/dev/null
hack="$PWD/build/x11/orvane-kestrune"
page_bench="$PWD/build/x11/bench/orvane_x11_page_bench"

work=$(mktemp -d)
xvfb="" hack_pid=""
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

# Starts the hack in its own window and waits out the intro panel (3 s) and a little more.
start_hack() {
    "$hack" -window -geometry 1024x768 -modes "$1" >/dev/null 2>&1 &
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
