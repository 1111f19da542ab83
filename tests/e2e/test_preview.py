#!/usr/bin/python3
"""Preview mode: the program ends at once, shows no window and writes nothing."""

import time

import scenario
from harness import Session
from image import WHITE
from scenario import expect
from saver_screen import REST_POSITION

PREVIEW_TIMEOUT = 10  # "at once", with room for a slow shared machine

STORED_SECTION = (b"[windows]\r\nload=\r\n\r\n"
                  b"[OrvaneKestrune]\r\nModes=X\r\nLocation=TIDE  GATE\r\n"
                  b"Rank=PILOT\r\nName=EMA  TOLK\r\nSecurity=DOCK  7\r\n")


def preview_ends_without_window(args, win_ini=None):
    with Session() as s:
        if win_ini is not None:
            s.write_win_ini(win_ini)
        before = s.read_win_ini()
        s.mousemove(*REST_POSITION)
        s.start(*args)
        seen = []
        deadline = time.monotonic() + PREVIEW_TIMEOUT
        while s.running() and time.monotonic() < deadline:
            seen += s.visible_windows()
            shot = s.screenshot("during-preview")
            expect(shot.all_equal(WHITE), f"preview {' '.join(args)} drew on the screen: {shot.describe()}")
        expect(not s.running(), f"preview {' '.join(args)} still runs after {PREVIEW_TIMEOUT} s")
        expect(s.exited_ok(), f"preview ended with exit code {s.returncode}")
        expect(not seen, f"preview {' '.join(args)} mapped X windows {seen}")
        expect(s.read_win_ini() == before,
               f"preview changed WIN.INI:\nbefore {before!r}\nafter  {s.read_win_ini()!r}")


for name, args, win_ini in [
    ("p_with_handle", ("/p", "1234"), None),
    ("p_with_handle_and_stored_section", ("/p", "1234"), STORED_SECTION),
    ("p_inside_argument", ("x/p",), None),
    ("p_wins_over_c", ("/c/p",), None),
]:
    scenario.add(name, preview_ends_without_window, args, win_ini)

if __name__ == "__main__":
    scenario.main()
