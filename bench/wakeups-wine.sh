#!/usr/bin/env bash
# Benchmark (not a test, not run by CI): how often the Windows saver wakes
# under Wine while all screens play for two minutes, beside the waits and
# picture changes that the screens' scripts ask for in the same stretch, as
# bench/x11.sh (d) measures the Linux hack. The x86-64 build (preset win64)
# runs with wine64. A wake-up is a voluntary context switch of a Linux
# thread (/proc/PID/task/TID/status): the saver's threads are Linux threads
# under Wine, and wineserver, which serves its timers and messages, is shown
# beside them. Under Wine every Win32 call that waits for wineserver's reply
# (a timer set or killed, a message peeked at) is such a switch too, so the
# figure is a Wine one and not what Windows would show. The wall clock is frozen at midnight UTC with libfaketime, so
# the seed of the screens' order (milliseconds since midnight) is 0 and the
# scripts' requests can be replayed (bench/x11_script_count.cpp); the steady
# clock runs on.
# Goal: the saver's thread at most 1.1 x the script's changes + 1 per second.
# Usage: bench/wakeups-wine.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
libfaketime=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
[ -e "$libfaketime" ] || apt-get install -y -o DPkg::Lock::Timeout=600 faketime >/dev/null

wine=/usr/lib/wine/wine64
echo "Building the win64 saver and the script replay..."
cmake --preset win64 >/dev/null
cmake --build --preset win64 -j2 --target OrvaneKestrune orvane_font_probe >/dev/null
cmake --preset x11 >/dev/null
cmake --build --preset x11 -j2 --target orvane_x11_script_count >/dev/null
saver="$PWD/build/win64/OrvaneKestrune.scr"
script_count="$PWD/build/x11/bench/orvane_x11_script_count"

source bench/wine_session.sh
start_wine_session "$PWD/build/bench-wakeups-prefix-win64" win64 "$PWD/build/win64/scripts/wine-prefix/font_probe.exe"
set_modes XXXXXXXXXXXXX

# The colour of one pixel of the screen, as #RRGGBB.
pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -n1; }

echo
echo "Wake-ups while all screens play for two minutes (Modes=XXXXXXXXXXXXX)"
env LD_PRELOAD="$libfaketime" FAKETIME="2026-12-15 00:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1 TZ=UTC \
    "$wine" "$saver" /s >/dev/null 2>&1 &
saver_pid=$!
# The count starts 2 s into the play, which begins when the intro panel (a
# face colour at 150,4 on a black screen) goes.
panel=""
for _ in $(seq 300); do
    face=$(pixel 150 4)
    case "$face" in '#000000' | '#FFFFFF' | '') ;; *) [ "$(pixel 600 500)" = '#000000' ] && panel=$face && break ;; esac
    sleep 0.1
done
[ -n "$panel" ] || { echo "the intro panel never showed" >&2; exit 1; }
for _ in $(seq 100); do [ "$(pixel 150 4)" = "$panel" ] || break; sleep 0.1; done
sleep 2

# Voluntary context switches of each thread of a process, as "TID NAME COUNT" lines.
thread_wakeups() {
    local task
    for task in /proc/"$1"/task/*; do
        echo "${task##*/} $(tr ' ' '_' <"$task/comm") $(awk '/^voluntary_ctxt_switches:/ { print $2 }' "$task/status")"
    done 2>/dev/null
}
server_pid=$(wineserver_pid)
[ -n "$server_pid" ] || { echo "no wineserver for $WINEPREFIX" >&2; exit 1; }
thread_wakeups "$saver_pid" | LC_ALL=C sort >"$work/before"
server_before=$(awk '/^voluntary_ctxt_switches:/ { print $2 }' "/proc/$server_pid/status")
sleep 120
thread_wakeups "$saver_pid" | LC_ALL=C sort >"$work/after"
server_after=$(awk '/^voluntary_ctxt_switches:/ { print $2 }' "/proc/$server_pid/status")
kill -0 "$saver_pid" 2>/dev/null || { echo "the saver ended while playing" >&2; exit 1; }

read -r waits changes < <("$script_count" 0 2000 122000)
echo "  the scripts asked for $waits waits and $changes picture changes in 120 s" \
     "($(awk -v n="$waits" 'BEGIN { printf "%.2f", n / 120 }') and $(awk -v n="$changes" 'BEGIN { printf "%.2f", n / 120 }') per second)"
echo "  goal for the saver's thread: at most 1.1 x changes + 1 per second = $(awk -v c="$changes" 'BEGIN { printf "%d", 1.1 * c + 120 }')"
echo "  wake-ups in 120 s by thread of the saver process (pid $saver_pid):"
LC_ALL=C join "$work/before" "$work/after" | awk '{ d = $5 - $3; total += d
    printf "    thread %-8s %-16s %6d  (%.2f per second)\n", $1, $2, d, d / 120 } END {
    printf "    all threads               %6d  (%.2f per second)\n", total, total / 120 }'
echo "  wineserver (pid $server_pid): $((server_after - server_before)) ($(awk -v n=$((server_after - server_before)) 'BEGIN { printf "%.2f", n / 120 }') per second)"
echo "  load average while measuring: $(cut -d' ' -f1-3 /proc/loadavg)"
