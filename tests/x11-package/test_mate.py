"""The hack under MATE's own screen saver (mate-screensaver): chosen through
its settings as the only theme, `mate-screensaver-command --activate` runs it
from our desktop entry and our pages appear; `--deactivate` ends it. MATE runs
only hacks that lie in /usr/libexec/xscreensaver, so the test puts the
installed program and entry into the system folders for its run (as root)."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from hack_processes import arguments, environment, processes_running, wait_for
from mate_screensaver import MateScreenSaver
from system_files import SystemFiles
from x_display import Xvfb, page_on_screen

BUILD = os.environ["ORVANE_BUILD_DIR"]
ARTIFACTS = os.environ.get("ORVANE_ARTIFACTS", tempfile.gettempdir())

HACK = "/usr/libexec/xscreensaver/orvane-kestrune"
ENTRY = "/usr/share/applications/screensavers/orvane-kestrune.desktop"
THEME = "screensavers-orvane-kestrune"  # "screensavers-" and the entry's name


def skip(reason):
    print("SKIPPED: " + reason)
    raise unittest.SkipTest(reason)


class MateTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not shutil.which("mate-screensaver"):
            skip("MATE's mate-screensaver is not installed (scripts/install-deps.sh installs it)")
        if os.geteuid() != 0:
            skip(f"MATE runs hacks only from {os.path.dirname(HACK)}, where only root may put one")
        cls.system = SystemFiles()
        cls.x = cls.mate = None
        try:
            cls.put_the_installed_hack_in_place()
            cls.x = Xvfb()
            cls.mate = MateScreenSaver(cls.x.display, os.path.join(ARTIFACTS, "mate-screensaver.log"))
            cls.mate.set("mode", "'single'")
            cls.mate.set("themes", f"['{THEME}']")
            cls.mate.set("lock-enabled", "false")
            assert cls.mate.get("themes") == f"['{THEME}']", "the settings did not reach dconf"
            cls.mate.start()
        except Exception:
            cls.tearDownClass()
            raise

    @classmethod
    def put_the_installed_hack_in_place(cls):
        with tempfile.TemporaryDirectory() as root:
            subprocess.run(["cmake", "--install", BUILD, "--prefix", root + "/usr"], capture_output=True, check=True)
            cls.system.put(root + HACK, HACK, 0o755)
            cls.system.put(root + ENTRY, ENTRY, 0o644)

    @classmethod
    def tearDownClass(cls):
        if cls.mate:
            cls.mate.stop()
        for pid in processes_running(HACK):
            os.kill(pid, 9)
        if cls.x:
            cls.x.stop()
        cls.system.restore()

    def test_activate_runs_our_entry_and_deactivate_ends_it(self):
        self.assertEqual(self.mate.command("--activate").returncode, 0)
        pids = wait_for(lambda: processes_running(HACK), 20)
        self.assertEqual(len(pids), 1, self.mate.log_tail())
        given = arguments(pids[0])
        print(f"mate-screensaver started {HACK} with the arguments {given}")
        self.assertEqual(given, [b"-root"])
        self.assertIn(b"XSCREENSAVER_WINDOW", environment(pids[0]))

        shot = os.path.join(ARTIFACTS, "mate-page.ppm")
        self.assertTrue(wait_for(lambda: page_on_screen(self.x.display, shot), 60, 1.0),
                        "no page seen on MATE's window")

        self.assertEqual(self.mate.command("--deactivate").returncode, 0)
        self.assertTrue(wait_for(lambda: not processes_running(HACK), 15),
                        "the hack still runs after --deactivate\n" + self.mate.log_tail())


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[1:])
