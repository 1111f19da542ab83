#!/usr/bin/python3
"""Faults while a screen plays, for each of the thirteen screens: a close
request and the end of the session end the saver cleanly and quickly; a second
copy started with /s ends at once and leaves the first playing; the screen-saver
system command and a display-change message leave it playing; a real change of
the screen's resolution (in a Wine virtual desktop) leaves it playing over the
whole new screen. The pointer shows again once the saver has ended.

One test per fault and group of screens: the saver runs once per screen in one
session, and the test prints each screen's figure."""

import re
import time

import scenario
from image import WHITE
from offline_picture import expect_offline_picture
from saver_screen import PANEL, SETTLE_SECONDS, expect_running_for, start_saver
from scenario import Failure, expect
from screen_play import (AQUA, DISCS, SCREEN_COUNT, PlaySession, band_lit, blanked, expect_only_in_bands,
                         only_screen, page_bands, pointer_visible, saver_profile, set_display_mode,
                         wait_for_screen)
from support import wait_until

# The saver should be gone well under a second after a fault ends it; more than
# this is a fault of its own, also on a slow machine.
EXIT_LIMIT = 5.0
# A second copy must end by itself about as fast as Wine starts a program.
SECOND_COPY_LIMIT = 15.0
SCREEN_GROUPS = [range(1, 5), range(5, 8), range(8, 11), range(11, SCREEN_COUNT + 1)]
WINDOW_NOT_FOUND = 2
DISPLAY_CHANGE_TO = ("800", "600")
SMALLER_MODE = (800, 600)


def send(session, *args):
    done = session.sendmsg(*args)
    expect(done.returncode != WINDOW_NOT_FOUND, f"sendmsg found no saver window: {done.stdout.strip()}")
    return done.stdout.strip()


def sent_at(output, message):
    """When sendmsg sent the message, in Unix seconds (it prints "sending M at T")."""
    match = re.search(rf"^sending {re.escape(message)} at ([0-9.]+)", output, re.MULTILINE)
    expect(match, f"sendmsg did not say when it sent {message}: {output}")
    return float(match.group(1))


def expect_ends_within(session, limit, after):
    """Waits for the saver's end; returns how long it took from `after` (Unix seconds)."""
    expect(session.wait_exit(limit + 10), f"the saver still runs {limit + 10:.0f} s later")
    took = time.time() - after
    expect(session.exited_ok(), f"the saver ended with exit code {session.returncode}")
    expect(took <= limit, f"the saver took {took:.2f} s to end")
    return took


def expect_still_playing(session, screen, panel, size=None):
    """The saver runs on, its screen shows again and the intro panel is not back.
    Returns the screenshot (of the top-left `size` only, when given)."""
    expect_running_for(session, SETTLE_SECONDS, "the saver should have played on")
    shot = wait_for_screen(session, screen, timeout=30, label="still-playing", size=size)
    expect(shot.crop(PANEL).fraction_differing(panel) > 0.5, "the intro panel showed again")
    return shot


def expect_window_covers(session, width, height):
    window = send(session, "find")
    expect(f"visible 1 rect 0,0 {width}x{height}" in window,
           f"the saver's window is not the whole {width} x {height} screen: {window}")


def end_with_key_timed(session):
    pressed = time.time()
    session.key("a")
    took = expect_ends_within(session, EXIT_LIMIT, pressed)
    return f"ended {took:.2f} s after a key"


def close_request(session, screen, panel):
    output = send(session, "close")
    return f"ended {expect_ends_within(session, EXIT_LIMIT, sent_at(output, 'WM_CLOSE')):.2f} s after WM_CLOSE"


def logoff(session, screen, panel):
    output = send(session, "endsession")
    expect("WM_ENDSESSION (TRUE)" in output, f"the saver refused to let the session end: {output}")
    took = expect_ends_within(session, EXIT_LIMIT, sent_at(output, "WM_QUERYENDSESSION"))
    return f"ended {took:.2f} s after WM_QUERYENDSESSION"


def second_copy(session, screen, panel):
    started = time.monotonic()
    second = session.run_windows_program(session.loader, session.program, "/s", timeout=60)
    ran = time.monotonic() - started
    expect(second.returncode == 0, f"the second copy ended with exit code {second.returncode}")
    expect(ran <= SECOND_COPY_LIMIT, f"the second copy ran {ran:.1f} s")
    expect_still_playing(session, screen, panel)
    return f"second copy ran {ran:.2f} s; first {end_with_key_timed(session)}"


def screensave_command(session, screen, panel):
    output = send(session, "screensave")
    expect("result" in output, f"the saver did not answer the system command: {output}")
    expect_still_playing(session, screen, panel)
    return end_with_key_timed(session)


def display_change(session, screen, panel):
    send(session, "displaychange", *DISPLAY_CHANGE_TO)
    expect_still_playing(session, screen, panel)
    width, height = session.width, session.height
    expect_window_covers(session, width, height)
    shot = session.screenshot("after-display-change")
    corners = [shot.pixel(0, height - 1), shot.pixel(width - 1, height - 1)]
    expect(corners == [(0, 0, 0)] * 2, f"the bottom corners show {corners}, not the saver's black")
    return end_with_key_timed(session)


def expect_drawn_for_size(session, screen, first, size):
    """Screens 1, 3 and 8 after a change: the offline picture made anew for the
    new size; the discs where the new size puts them; the Black Sun lines in
    the bands of the new height."""
    width, height = size
    if screen == 1:
        expect_offline_picture(first)
    elif screen == 3:
        discs = DISCS[size]
        left, top, right, bottom = discs[0]

        def discs_on():
            shot = session.screenshot("discs-new-size").crop((0, 0, width, height))
            return shot if shot.pixel((left + right) // 2, (top + bottom) // 2) == AQUA else None

        shot = wait_until(discs_on, 30, f"a disc in {discs[0]}")
        expect_only_in_bands(blanked(shot, discs), page_bands(height, 0.075, "T.T.T.T"), [AQUA],
                             f"screen 3 at {width} x {height}, outside its discs")
    elif screen == 8:
        bands = page_bands(height, 0.12, "T.T.T.T.T")

        def whole_page():
            shot = session.screenshot("black-sun-new-size").crop((0, 0, width, height))
            return shot if all(band_lit(shot, band, WHITE) for band in bands) else None

        shot = wait_until(whole_page, 30, f"the Black Sun page in the bands {bands}")
        expect_only_in_bands(shot, bands, [WHITE], f"screen 8 at {width} x {height}")


def display_mode_change(session, screen, panel):
    """Down to a smaller resolution and back up, while the screen plays."""
    full_size = (session.width, session.height)
    try:
        for size in (SMALLER_MODE, full_size):
            set_display_mode(session, *size)
            shot = expect_still_playing(session, screen, panel, size=size)
            expect_window_covers(session, *size)
            expect_drawn_for_size(session, screen, shot, size)
        return end_with_key_timed(session)
    finally:
        set_display_mode(session, *full_size)


# fault name: (what it does, the session it needs)
FAULTS = {
    "close_request": (close_request, {}),
    "logoff": (logoff, {}),
    "second_copy": (second_copy, {}),
    "screensave_command": (screensave_command, {}),
    "display_change": (display_change, {}),
    "display_mode_change": (display_mode_change, {"virtual_desktop": True}),
}


def play_and_fault(session, screen, fault):
    """One run of the saver on this screen, with the fault; returns its figure."""
    session.write_win_ini(saver_profile(only_screen(screen)))
    panel = start_saver(session, "/s")
    wait_for_screen(session, screen)
    expect(not pointer_visible(session), "the pointer shows over the playing saver")
    figure = fault(session, screen, panel)
    try:
        wait_until(lambda: pointer_visible(session), 10, "the pointer", interval=0.2)
    except TimeoutError:
        raise Failure("the pointer stayed hidden after the saver ended") from None
    return figure


def fault_during_screens(fault_name, screens):
    fault, session_options = FAULTS[fault_name]
    problems = []
    with PlaySession(managed_windows=False, **session_options) as s:
        for screen in screens:
            try:
                print(f"screen {screen:2}: {play_and_fault(s, screen, fault)}", flush=True)
            except (Failure, TimeoutError) as failure:
                print(f"screen {screen:2}: FAILED: {failure}", flush=True)
                problems.append(f"screen {screen}: {failure}")
                s.end_wine()
        expect(not problems, "; ".join(problems))


for fault_name in FAULTS:
    for group in SCREEN_GROUPS:
        scenario.add(f"{fault_name}_during_screens_{group[0]}_to_{group[-1]}", fault_during_screens,
                     fault_name, group)

if __name__ == "__main__":
    scenario.main()
