"""The hack under Debian's own XScreenSaver daemon on two monitors (Xorg with
the dummy driver and Xinerama, as the Windows saver's two-monitor tests use):
the daemon runs one hack per monitor, each draws pages on its own window at
its monitor's size, and `-deactivate` ends both. The three-second intro is
timed where polling is cheap, in tests/x11/xvfb_test.cpp on a window of a
second monitor's size: screenshots taken here after several process starts
can miss it on a loaded machine."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from hack_processes import environment, wait_for  # noqa: E402
from support import CannotRunHere  # noqa: E402
from x_display import crop, save_ppm, screenshot, shows_a_page  # noqa: E402
from xorg_dummy import DummyXorg  # noqa: E402
from xscreensaver_daemon import XScreenSaverDaemon, skip_unless_installed  # noqa: E402

PROGRAM = os.environ["ORVANE_PROGRAM"]
ADD_SCRIPT = os.environ["ORVANE_ADD_SCRIPT"]
ARTIFACTS = os.environ.get("ORVANE_ARTIFACTS", tempfile.gettempdir())

# (width, height, x, y) of each monitor.
MONITORS = [(1024, 768, 0, 0), (800, 600, 1024, 0)]


def window_geometry(display, window):
    """(width, height, x, y) of a window, its corner in root coordinates."""
    info = subprocess.run(["xwininfo", "-display", display, "-id", window], capture_output=True, text=True,
                          check=True, timeout=30).stdout

    def field(name):
        return int(re.search(rf"^\s*{name}:\s*(-?\d+)", info, re.M).group(1))
    return (field("Width"), field("Height"), field("Absolute upper-left X"), field("Absolute upper-left Y"))


class TwoMonitorDaemonTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        skip_unless_installed()
        cls.workdir = tempfile.mkdtemp(prefix="orvane-monitors-")
        cls.xorg = DummyXorg(MONITORS, cls.workdir, os.path.join(cls.workdir, "xorg.log"))
        try:
            cls.display = cls.xorg.start()
        except CannotRunHere as reason:
            print(f"SKIPPED: {reason}")
            raise unittest.SkipTest(str(reason))
        # Xorg started without -auth takes local clients of every user, the daemon's too.
        cls.saver = XScreenSaverDaemon(PROGRAM, ADD_SCRIPT)
        try:
            cls.saver.start(cls.display)
        except Exception:
            cls.tearDownClass()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.saver.stop()
        cls.xorg.stop()
        shutil.rmtree(cls.workdir, ignore_errors=True)

    def test_one_hack_per_monitor_each_on_its_own_window_and_deactivate_ends_both(self):
        self.assertEqual(self.saver.command("-activate").returncode, 0)
        pids = wait_for(lambda: len(self.saver.hacks_running()) >= 2 and self.saver.hacks_running(), 30)
        self.assertEqual(len(pids or []), 2, self.saver.log_tail())
        windows = {environment(pid).get(b"XSCREENSAVER_WINDOW", b"").decode() for pid in pids}
        self.assertEqual(len(windows), 2, windows)
        geometries = {window_geometry(self.display, window) for window in windows}
        self.assertEqual(geometries, set(MONITORS))

        # Each window plays pages.
        pages = dict.fromkeys(MONITORS, False)

        def both_show_a_page():
            width, height, pixels = screenshot(self.display)
            for monitor in MONITORS:
                w, h, x, y = monitor
                pages[monitor] = pages[monitor] or shows_a_page(crop(width, pixels, x, y + h // 2, x + w, y + h))
            if all(pages.values()):
                save_ppm(os.path.join(ARTIFACTS, "two-monitor-pages.ppm"), width, height, pixels)
                return True
            return False
        self.assertTrue(wait_for(both_show_a_page, 60, 0.2), f"a page on each monitor: {pages}")

        self.assertEqual(self.saver.command("-deactivate").returncode, 0)
        self.assertTrue(wait_for(lambda: not self.saver.hacks_running(), 15),
                        "a hack still runs after -deactivate\n" + self.saver.log_tail())


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[1:])
