#!/usr/bin/python3
"""Started through a long path with blanks and no quotes, as Windows starts the
saver that SCRNSAVE.EXE names that way: the switches after the path still
decide. Preview ends at once; /c and /c:HWND open the Setup dialog.

Wine's CreateProcess would quote the path before the saver saw it, so
tools/raw_start.cpp starts the saver through ntdll with the line as given."""

import os
import shutil
import time

import scenario
from harness import Session, wait_until
from saver_screen import EXIT_TIMEOUT, expect_clean_exit, intro_problems
from scenario import Failure, expect
from setup_dialog import DIALOG_TIMEOUT, SETUP_CAPTION, visible
from support import required_path

FOLDER = "Orvane Kestrune Test"
SAVER = f"C:\\{FOLDER}\\OrvaneKestrune.scr"


def start_unquoted(session, switches):
    """Starts the saver with the unquoted path and these switches after it."""
    session.mousemove(5, 5)
    session.start(SAVER, f"{SAVER} {switches}".rstrip())


def expect_preview_ends_without_window(session, switches):
    start_unquoted(session, switches)
    seen = []
    deadline = time.monotonic() + EXIT_TIMEOUT
    while session.running() and time.monotonic() < deadline:
        seen += session.visible_windows()
        time.sleep(0.1)
    expect(not session.running(), f"{switches!r} still runs after {EXIT_TIMEOUT} s: not a preview")
    expect(session.exited_ok(), f"{switches!r} ended with exit code {session.returncode}")
    expect(not seen, f"{switches!r} mapped X windows {seen}: not a preview")


def expect_setup_dialog(session, switches):
    start_unquoted(session, switches)

    def dialog_up():
        if not session.running():
            raise Failure(f"{switches!r} ended (exit code {session.returncode}) without a Setup dialog")
        if not intro_problems(session.screenshot("unquoted")):
            raise Failure(f"{switches!r} opened the full-screen saver, not the Setup dialog")
        return visible(session, SETUP_CAPTION)

    window = wait_until(dialog_up, DIALOG_TIMEOUT, f'the dialog "{SETUP_CAPTION}" for {switches!r}')[0]
    session.focus(window)
    session.key("Escape")
    expect_clean_exit(session, f"Escape closed the Setup dialog of {switches!r}")


@scenario.scenario
def switches_after_a_path_with_blanks_decide():
    with Session(program=required_path("ORVANE_RAW_START")) as s:
        folder = os.path.join(s.prefix, "drive_c", FOLDER)
        os.makedirs(folder)
        shutil.copy(required_path("ORVANE_SCR"), os.path.join(folder, "OrvaneKestrune.scr"))
        expect_preview_ends_without_window(s, "/p 1234")
        expect_setup_dialog(s, "/c")
        expect_setup_dialog(s, "/c:1234")


if __name__ == "__main__":
    scenario.main()
