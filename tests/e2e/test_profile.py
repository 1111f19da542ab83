#!/usr/bin/python3
"""The settings in WIN.INI: saver mode starts from any profile and never writes
it; configuration mode closed with Escape leaves it byte for byte as it was."""

import time

import scenario
from harness import Session
from image import WHITE
from scenario import expect
from saver_screen import (EXIT_TIMEOUT, SETTLE_SECONDS, end_with_key, expect_clean_exit,
                          expect_running_for, start_saver, wait_for_panel_gone)

SETUP_CAPTION = "Orvane Kestrune Setup"
DIALOG_TIMEOUT = 45

STORED_SECTION = (b"[windows]\r\nload=\r\nrun=\r\n\r\n"
                  b"[OrvaneKestrune]\r\nModes=X\r\nLocation=TIDE  GATE  SOUTH\r\n"
                  b"Rank=PILOT\r\nName=EMA  TOLK\r\nSecurity=DOCK  7\r\n\r\n"
                  b"[Other]\r\nKey=Value\r\n")
ALL_DEFAULTS = b""
EMPTY_VALUES = b"[OrvaneKestrune]\r\nModes=*\r\nLocation=\r\nRank=\r\nName=\r\nSecurity=\r\n"
PROFILES = [("stored_section", STORED_SECTION), ("empty_win_ini", ALL_DEFAULTS),
            ("empty_values", EMPTY_VALUES)]


def expect_win_ini(session, expected, when):
    actual = session.read_win_ini()
    expect(actual == expected, f"{when} WIN.INI changed:\nwas {expected!r}\nnow {actual!r}")


def saver_leaves_profile(content):
    with Session() as s:
        s.write_win_ini(content)
        panel = start_saver(s, "/s")
        wait_for_panel_gone(s, panel)
        expect_running_for(s, SETTLE_SECONDS, "the saver played on after its intro")
        expect_win_ini(s, content, "while the saver ran,")
        end_with_key(s)
        expect_win_ini(s, content, "after the saver ended,")


def wait_for_setup_or_exit(session):
    """Waits for the Setup dialog or for the program to end by itself, checking all
    the while that no saver window covers the screen. Returns the dialog's id or None."""
    deadline = time.monotonic() + DIALOG_TIMEOUT
    while time.monotonic() < deadline:
        dialogs = session.find_windows(f"^{SETUP_CAPTION}$", only_visible=True)
        if dialogs or not session.running():
            return dialogs[0] if dialogs else None
        shot = session.screenshot("configuration")
        expect(shot.pixel(shot.width - 1, shot.height - 1) == WHITE,
               "configuration mode covered the screen like the saver")
    raise TimeoutError(f"after {DIALOG_TIMEOUT} s neither a dialog \"{SETUP_CAPTION}\" nor the end of the program")


def configuration_escape_leaves_profile(args):
    with Session() as s:
        s.write_win_ini(STORED_SECTION)
        s.mousemove(600, 500)
        s.start(*args)
        dialog = wait_for_setup_or_exit(s)
        if dialog is not None:
            s.focus(dialog)
            s.key("Escape")
        expect_clean_exit(s, "configuration mode was closed with Escape" if dialog is not None
                          else "configuration mode showed no dialog", timeout=EXIT_TIMEOUT)
        expect_win_ini(s, STORED_SECTION, "after configuration mode closed with Escape,")


for name, content in PROFILES:
    scenario.add(f"saver_with_{name}_runs_and_writes_nothing", saver_leaves_profile, content)

for name, args in [("c", ("/c",)), ("c_with_handle", ("/c:1234",)), ("upper_case_c", ("/C",))]:
    scenario.add(f"configuration_{name}_escape_writes_nothing", configuration_escape_leaves_profile, args)

if __name__ == "__main__":
    scenario.main()
