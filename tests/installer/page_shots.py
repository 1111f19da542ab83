#!/usr/bin/python3
"""Screenshots of the installer's interactive pages, for checking by eye
(not a test: it asserts nothing about their looks). From a configured build
tree, with the environment that CTest gives the installer tests:

    ctest --preset win64 -R installer.fresh_64bit -V     # shows the environment
    ORVANE_SETUP=... ORVANE_PREFIX_TEMPLATE=... tests/installer/page_shots.py OUTDIR

It walks through welcome, licence, install-mode, progress and finish pages, the message that Setup
shows when it cannot replace the saver (its Setup dialog holds the file
open), and the uninstaller's pages, saving a PNG of each in OUTDIR.
"""

import os
import shutil
import sys
import time

from setup_session import SAVER_PATH, SetupSession
from support import wait_until


def window(session, title):
    return session.wait_for_window(title)


def press(session, title, key):
    session.press(window(session, title), key)


def shot(session, outdir, name):
    time.sleep(1.5)  # let Wine finish painting the page
    image = session.screenshot(name)
    shutil.copy(image.path, os.path.join(outdir, f"{name}.png"))
    print(f"{name}: {os.path.join(outdir, name)}.png")


def installer_pages(session, outdir):
    session.start()
    window(session, "Orvane Kestrune [0-9.]+ Setup")
    shot(session, outdir, "1-welcome")
    press(session, "Orvane Kestrune [0-9.]+ Setup", "Return")
    shot(session, outdir, "1-licence")
    press(session, "Orvane Kestrune [0-9.]+ Setup", "Return")  # I Agree
    shot(session, outdir, "2-install-mode")  # shown to administrators; everyone is chosen
    press(session, "Orvane Kestrune [0-9.]+ Setup", "Return")
    wait_until(lambda: session.exists(SAVER_PATH) and session.find_windows("Orvane Kestrune [0-9.]+ Setup", True),
               60, "the install to finish")
    shot(session, outdir, "3-finish")
    press(session, "Orvane Kestrune [0-9.]+ Setup", "space")  # leave Screen Saver settings closed
    shot(session, outdir, "4-finish-unchecked")
    press(session, "Orvane Kestrune [0-9.]+ Setup", "Return")
    session.wait_exit(60)


def in_use_message(session, outdir):
    settings = session.start_program(SAVER_PATH, "/c")
    window(session, "^Orvane Kestrune Setup$")
    session.start()
    press(session, "Orvane Kestrune [0-9.]+ Setup", "Return", "Return")  # Next, I Agree
    wait_until(lambda: len(session.find_windows("Orvane Kestrune [0-9.]+ Setup", True)) >= 2, 60, "the message box")
    shot(session, outdir, "5-cannot-write-retry-cancel")
    settings.kill()
    session.key("Escape")
    session.wait_exit(60)


def uninstaller_pages(session, outdir):
    session.start_program(r"C:\Program Files\Orvane Kestrune\Uninstall.exe")
    window(session, "Orvane Kestrune [0-9.]+ Uninstall")
    shot(session, outdir, "6-uninstall-confirm")
    press(session, "Orvane Kestrune [0-9.]+ Uninstall", "Return")
    wait_until(lambda: not session.exists(SAVER_PATH), 60, "the uninstall")
    shot(session, outdir, "7-uninstall-done")


def main(outdir):
    os.makedirs(outdir, exist_ok=True)
    with SetupSession() as session:
        installer_pages(session, outdir)
        in_use_message(session, outdir)
        uninstaller_pages(session, outdir)


if __name__ == "__main__":
    main(sys.argv[1])
