"""The X11 hack draws a location given in UTF-8 as typed: its offline
screen on a root window of Xvfb is the picture that the cairo drawing makes
from the text's code points."""

import os
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [os.path.join(HERE, "..", "x11-package")]

from hack_processes import wait_for  # noqa: E402
from offline_text import LOCATION, expected_picture, mismatches  # noqa: E402

HACK = os.environ["ORVANE_HACK"]
PICTURE_HELPER = os.environ["ORVANE_OFFLINE_TEXT_PICTURE"]
WIDTH, HEIGHT = 1024, 768


class Xvfb:
    def __init__(self):
        read, write = os.pipe()
        self.process = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{WIDTH}x{HEIGHT}x24",
                                         "-nolisten", "tcp"], pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as number:
            self.display = ":" + number.readline().strip()

    def root_rgb(self):
        shot = subprocess.run(["import", "-display", self.display, "-window", "root", "-depth", "8", "rgb:-"],
                              capture_output=True, timeout=60)
        return shot.stdout if shot.returncode == 0 else b""

    def stop(self):
        self.process.terminate()
        self.process.wait()


class Utf8LocationTest(unittest.TestCase):
    def test_location_in_three_scripts(self):
        want = expected_picture(PICTURE_HELPER, WIDTH, HEIGHT)
        server = Xvfb()
        try:
            hack = subprocess.Popen([HACK, "-display", server.display, "-root", "-modes", "X",
                                     "-location", LOCATION], env={"PATH": "/usr/bin:/bin", "LANG": "C.UTF-8"})
            try:
                last = {}

                def drawn_as_typed():
                    last["wrong"] = mismatches(server.root_rgb(), want)
                    return last["wrong"] == 0

                self.assertTrue(wait_for(drawn_as_typed, 30, 0.5),
                                f"{last['wrong']} channel values differ from the text drawn from its code points")
            finally:
                hack.terminate()
                self.assertEqual(hack.wait(10), 0)
        finally:
            server.stop()


if __name__ == "__main__":
    unittest.main()
