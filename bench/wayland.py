#!/usr/bin/env python3
"""Benchmark of orvane-kestrune-wayland on a headless sway (one 1024 x 768
output): not a test, and not run by CI; bench/x11.sh runs it after the X11
hack's figures, so that one run gives both hosts. Prints
 (a) the share of one core it uses while the red alert plays for 20 s, and
     sway's share beside it, on the 1024 x 768 output, then on an output of
     3840 x 2160 at scale 2 (a sway of its own), with its resident memory
     there, the memory its buffer files hold (what the compositor reads
     counts there, not in the saver's resident memory), and how many
     pictures it drew and showed again without drawing; last, its resident
     memory at 4K when every buffer comes back 0.6 s late, as from a busy
     compositor (a proxy in between delays the releases);
 (c) its resident memory after the intro and after N minutes of all
     screens (its two shared-memory buffers count: they are mapped), with
     the least and most of samples every 2 s in each minute;
 (d) how often it wakes in two minutes of all screens, beside what the
     scripts ask for in the same stretch (clock frozen at midnight UTC with
     libfaketime, as for the X11 hack);
 (e) the time from its start to its first picture handed to the compositor
     (the first wl_surface.commit with a buffer, from WAYLAND_DEBUG), five runs.
Goals: the red alert at most 0.10 % of one core at 1024 x 768, at most
0.5 % and 50 MB at 3840 x 2160 at scale 2; all screens at most 12 MB after a
minute; wake-ups at most 1.1 x the picture changes + 1 per second.
Usage: bench/wayland.py BUILD_DIR [N] [--red-alert-only]
  (N: minutes for (c), default 1; --red-alert-only: (a) alone)"""

import os
import re
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path[:0] = [os.path.join(ROOT, "tests", "wayland"), os.path.join(ROOT, "tests", "x11-package")]
from buffer_files import buffer_file_bytes  # noqa: E402
from holding_proxy import HoldingProxy  # noqa: E402
from sway_session import UNPRIVILEGED, Sway  # noqa: E402

LIBFAKETIME = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"
HZ = os.sysconf("SC_CLK_TCK")


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def status_field(pid, name):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(name + ":"):
                return int(line.split()[1])
    raise KeyError(name)


def play(sway, saver, modes, *launcher, stderr=subprocess.DEVNULL):
    process = sway.start(*launcher, saver, "-modes", modes, stdout=subprocess.DEVNULL, stderr=stderr)
    time.sleep(5)  # the intro and a little more
    if process.poll() is not None:
        sys.exit("the saver ended by itself")
    return process


def stop(process):
    process.terminate()
    process.wait()


def processor_share(sway, saver, where="1024 x 768", goal="0.10 %"):
    print(f"(a) Processor time while the red alert plays for 20 s (-modes ....X........), {where}")
    saver_process = play(sway, saver, "....X........", "env", "ORVANE_WAYLAND_COUNTS=1", stderr=subprocess.PIPE)
    before = cpu_ticks(saver_process.pid), cpu_ticks(sway.process.pid)
    time.sleep(20)
    after = cpu_ticks(saver_process.pid), cpu_ticks(sway.process.pid)
    resident = status_field(saver_process.pid, "VmRSS")
    shared = status_field(saver_process.pid, "RssShmem")
    files = sum(buffer_file_bytes(saver_process.pid)) // 1024
    stop(saver_process)
    counts = saver_process.stderr.read().decode().strip()
    saver_process.stderr.close()
    ticks = after[0] - before[0]
    print(f"  orvane-kestrune-wayland {100 * ticks / (HZ * 20):.2f} % of one core ({ticks} ticks of 1/{HZ} s "
          f"in 20 s); goal at most {goal}")
    print(f"  resident after 25 s: {resident} kB (of it the buffers' shared memory: {shared} kB); "
          f"the buffers' files hold {files} kB, with the pages the compositor read")
    print(f"  in the 25 s: {counts.removeprefix('orvane-kestrune-wayland: ') or 'no counts'}")
    print(f"  beside it, sway (headless, pixman): {100 * (after[1] - before[1]) / (HZ * 20):.2f} %")


def processor_share_4k(saver):
    sway = Sway(["3840x2160 scale 2"])
    try:
        processor_share(sway, sway.reachable(saver), "3840 x 2160 at scale 2", "0.5 % and 50 MB")
    finally:
        sway.stop()


def late_releases_4k(saver, late=0.6):
    """The red alert at 4K behind a proxy that hands every buffer back late,
    as a busy compositor does: the saver makes its third buffer."""
    print(f"(a) The red alert at 3840 x 2160, scale 2, each buffer released {late} s late (a busy compositor)")
    sway = Sway(["3840x2160 scale 2"])
    proxy = HoldingProxy(sway.runtime, "wayland-1", "wayland-late", owner=UNPRIVILEGED if os.geteuid() == 0 else None,
                         release_after=late)
    process = None
    try:
        process = subprocess.Popen(sway.command(["env", "ORVANE_WAYLAND_COUNTS=1", sway.reachable(saver), "-modes",
                                                 "....X........"], env=sway.environment(WAYLAND_DISPLAY="wayland-late")),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        time.sleep(25)
        resident = status_field(process.pid, "VmRSS")
        stop(process)
        counts = process.stderr.read().decode().strip().removeprefix("orvane-kestrune-wayland: ")
        print(f"  resident after 25 s: {resident} kB; goal at most 50 MB (51200 kB); {counts or 'no counts'}")
    finally:
        if process and process.poll() is None:
            process.kill()
        if process:
            process.stderr.close()
        proxy.stop()
        sway.stop()


def memory(sway, saver, minutes):
    print("(c) Resident memory while all screens play (-modes XXXXXXXXXXXXX)")
    process = play(sway, saver, "XXXXXXXXXXXXX")
    print(f"  at the start (after the intro): {status_field(process.pid, 'VmRSS')} kB "
          f"(of it shared memory: {status_field(process.pid, 'RssShmem')} kB)")
    for minute in range(1, minutes + 1):
        samples = []
        for _ in range(30):
            time.sleep(2)
            samples.append(status_field(process.pid, "VmRSS"))
        print(f"  after {minute} min: {samples[-1]} kB (every 2 s in that minute: {min(samples)} to {max(samples)} kB)")
    print(f"  peak (VmHWM): {status_field(process.pid, 'VmHWM')} kB; goal at most 12 MB (12288 kB)")
    stop(process)


def wakeups(sway, saver, script_count):
    print("(d) Wake-ups while all screens play for two minutes (-modes XXXXXXXXXXXXX)")
    if not os.path.exists(LIBFAKETIME):
        print(f"  skipped: no {LIBFAKETIME} (Debian: faketime)")
        return
    process = play(sway, saver, "XXXXXXXXXXXXX", "env", f"LD_PRELOAD={LIBFAKETIME}",
                   "FAKETIME=2026-12-15 00:00:00", "FAKETIME_DONT_FAKE_MONOTONIC=1", "TZ=UTC")
    before = status_field(process.pid, "voluntary_ctxt_switches")
    time.sleep(120)
    after = status_field(process.pid, "voluntary_ctxt_switches")
    stop(process)
    waits, changes = map(int, subprocess.run([script_count, "0", "2000", "122000"], capture_output=True,
                                             text=True, check=True).stdout.split())
    woke = after - before
    goal = 1.1 * changes + 120
    print(f"  orvane-kestrune-wayland: {woke} wake-ups in 120 s, {woke / 120:.2f} per second")
    print(f"  the scripts asked for {waits} waits and {changes} picture changes in the same stretch")
    print(f"  goal at most 1.1 x changes + 1 per second = {goal:.0f}: {'met' if woke <= goal else 'NOT met'}")


def first_picture(sway, saver):
    print("(e) From exec to the first picture handed to sway, five runs")
    times = []
    for _ in range(5):
        started = time.time()
        process = sway.start("env", "WAYLAND_DEBUG=client", saver, stdout=subprocess.DEVNULL,
                             stderr=subprocess.PIPE, text=True)
        attached = False
        for line in process.stderr:
            stamp = re.match(r"\[\s*(\d+)\.(\d+)\]", line)
            attached = attached or ".attach(wl_buffer" in line
            if stamp and attached and ".commit()" in line:
                # libwayland stamps its log with the wall clock's microseconds
                # cut to 32 bits, written as milliseconds.
                at_us = int(stamp.group(1)) * 1000 + int(stamp.group(2))
                times.append(((at_us - int(started * 1e6)) % 2**32) / 1000)
                break
        stop(process)
        process.stderr.close()
    print(f"  median {statistics.median(times):.1f} ms of: {' '.join(f'{t:.1f}' for t in times)}")


def main():
    arguments = [argument for argument in sys.argv[1:] if argument != "--red-alert-only"]
    red_alert_only = len(arguments) < len(sys.argv) - 1
    build = arguments[0]
    minutes = int(arguments[1]) if len(arguments) > 1 else 1
    saver = os.path.join(build, "orvane-kestrune-wayland")
    built_saver = saver
    script_count = os.path.join(build, "bench", "orvane_x11_script_count")
    print("orvane-kestrune-wayland on a headless sway, one output of 1024 x 768")
    sway = Sway(["1024x768"])
    saver = sway.reachable(saver)
    measures = [lambda: processor_share(sway, saver)]
    if not red_alert_only:
        measures += [lambda: memory(sway, saver, minutes), lambda: wakeups(sway, saver, script_count),
                     lambda: first_picture(sway, saver)]
    try:
        for measure in measures:
            print()
            measure()
    finally:
        sway.stop()
    print()
    processor_share_4k(built_saver)
    print()
    late_releases_4k(built_saver)


if __name__ == "__main__":
    main()
