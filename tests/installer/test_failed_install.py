#!/usr/bin/python3
"""A failed install takes back everything it changed: the uninstaller cannot
be written, or a test build of the installer (makensis -DFAIL_AFTER=STEP)
aborts right after one of its steps. Files, the registry keys that Setup
writes and WIN.INI must be exactly as before. Each scenario has its own
prefix and display."""

import os
import shutil
import tempfile

from installs import (EVERYONE, JUST_FOR_ME, MODE_SWITCH, build_failing_installer, expect_state_unchanged,
                      in_fresh_or_upgraded_prefix, prepare_before)
import scenario
from scenario import expect


def failed_install_takes_back(over_earlier):
    """The uninstaller cannot be written (a folder stands in its place): setup
    fails and leaves the system as it found it."""
    def check(session):
        prepare_before(session)
        path = session.host_path(session.placement(EVERYONE).uninstaller)
        if os.path.exists(path):
            os.remove(path)
        os.makedirs(path)
        before = session.system_state()
        code = session.run_setup("/S")
        expect(code != 0, "setup /S succeeded though it could not write its uninstaller")
        expect_state_unchanged(session, before, "the failed install")

    in_fresh_or_upgraded_prefix(over_earlier, check)


scenario.add("failed_fresh_install_takes_back", failed_install_takes_back, False)
scenario.add("failed_upgrade_takes_back", failed_install_takes_back, True)

# The install's steps in order; the test build fails right after the one named.
INSTALL_STEPS = ("saver_file", "uninstaller", "saver_choice", "key")


def failure_after_step_takes_back(step, over_earlier, mode):
    """The test build of this version aborts right after `step` of an install
    in `mode` (fresh, or over 0.9.0 in the same mode): setup fails, and files,
    registry and WIN.INI are exactly as before."""
    folder = tempfile.mkdtemp(prefix="orvane-failing-setup-")
    try:
        installer = build_failing_installer(folder, step)

        def check(session):
            prepare_before(session)
            before = session.system_state()
            code = session.run_setup("/S", MODE_SWITCH[mode], installer=installer)
            expect(code != 0, f"the test build that fails after {step} exited with 0")
            expect_state_unchanged(session, before, f"the install that failed after {step}")

        in_fresh_or_upgraded_prefix(over_earlier, check, mode)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


for failing_step in INSTALL_STEPS:
    for over_earlier, kind in ((False, "fresh"), (True, "upgrade")):
        scenario.add(f"failure_after_{failing_step}_{kind}_takes_back",
                     failure_after_step_takes_back, failing_step, over_earlier, EVERYONE)
        scenario.add(f"failure_after_{failing_step}_{kind}_just_for_me_takes_back",
                     failure_after_step_takes_back, failing_step, over_earlier, JUST_FOR_ME)

if __name__ == "__main__":
    scenario.main()
