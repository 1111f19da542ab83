"""The hack under Debian's own XScreenSaver daemon: `xscreensaver-command
-activate` runs it on the daemon's window and our pages appear; `-deactivate`
ends it."""

import os
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

from hack_processes import arguments, environment, wait_for
from x_display import Xvfb, page_on_screen
from xscreensaver_daemon import XScreenSaverDaemon, skip_unless_installed

PROGRAM = os.environ["ORVANE_PROGRAM"]
ADD_SCRIPT = os.environ["ORVANE_ADD_SCRIPT"]
ARTIFACTS = os.environ.get("ORVANE_ARTIFACTS", tempfile.gettempdir())

# The second location preset's option in the settings description: quoted,
# so that the daemon's shell keeps the two blanks.
PRESET_OPTION = next(option.attrib["arg-set"]
                     for option in ET.parse(os.environ["ORVANE_CONFIG_XML"]).iter("option")
                     if option.attrib["id"] == "location-2")


class DaemonTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        skip_unless_installed()
        cls.saver = XScreenSaverDaemon(PROGRAM, ADD_SCRIPT, PRESET_OPTION)
        cls.x = Xvfb(open_to_all=cls.saver.as_root)
        try:
            cls.saver.start(cls.x.display)
        except Exception:
            cls.tearDownClass()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.saver.stop()
        cls.x.stop()

    def test_activate_shows_our_pages_and_deactivate_ends_the_hack(self):
        self.assertEqual(self.saver.command("-activate").returncode, 0)
        pids = wait_for(self.saver.hacks_running, 20)
        self.assertEqual(len(pids), 1, self.saver.log_tail())
        pid = pids[0]
        self.assertIn(b"XSCREENSAVER_WINDOW", environment(pid))
        given = arguments(pid)
        # The daemon writes "-root" from the programs: line as "--root".
        self.assertIn(given[0], (b"-root", b"--root"))
        self.assertIn(given[1], (b"-location", b"--location"))
        self.assertEqual(given[2:], [b"MAIN  MISSION"])

        # The intro panel stands for three seconds; a page follows.
        shot = os.path.join(ARTIFACTS, "daemon-page.ppm")
        self.assertTrue(wait_for(lambda: page_on_screen(self.x.display, shot), 60, 1.0),
                        "no page seen on the daemon's window")

        self.assertEqual(self.saver.command("-deactivate").returncode, 0)
        self.assertTrue(wait_for(lambda: not self.saver.hacks_running(), 15),
                        "the hack still runs after -deactivate\n" + self.saver.log_tail())


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[1:])
