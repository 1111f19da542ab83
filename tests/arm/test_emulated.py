"""The arm64 package's two programs, run on this machine under qemu-user:
the hack on a private Xvfb and the Wayland saver on a headless sway of its
own. Each shows the intro panel, then pages of screen 5 whose text bands
match the amd64 X11 hack's drawing within the cross-host tolerance, and ends
as a user ends it. Each class is one ctest test."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [os.path.join(HERE, "..", "x11-package"), os.path.join(HERE, "..", "wayland"),
                os.path.join(HERE, "..", "cross-host")]

import compare_hosts  # noqa: E402
from hack_processes import wait_for  # noqa: E402
from sway_session import Picture, Sway  # noqa: E402
from x_display import Xvfb, save_ppm, screenshot  # noqa: E402

DEB = os.environ["ORVANE_DEB"]
QEMU = [os.environ["ORVANE_QEMU"], "-L", os.environ["ORVANE_QEMU_ROOT"]]
SHOT_BANDS = os.environ["ORVANE_SHOT_BANDS"]

SCREEN = 5
ONLY_SCREEN = ["-modes", "." * (SCREEN - 1) + "X"]
PANEL_FACE = (240, 240, 240)
PANEL_WIDTH, PANEL_HEIGHT = 233, 49
# Emulation is slow, and the machine may be busy: generous waits.
INTRO_WAIT, PAGE_WAIT = 30, 60


def setUpModule():
    if not os.path.exists(SHOT_BANDS):
        print(f"SKIPPED: no {SHOT_BANDS}: build the x11 preset first")
        raise unittest.SkipTest("no band tool")


class Unpacked:
    """The package's files in a folder that every user may read."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="orvane-arm64-")
        os.chmod(self.folder, 0o755)
        subprocess.run(["dpkg-deb", "-x", DEB, self.folder], check=True)

    def program(self, path):
        return os.path.join(self.folder, path.lstrip("/"))

    def remove(self):
        shutil.rmtree(self.folder, ignore_errors=True)


def shows_intro(picture):
    """The intro panel in the top-left corner, black beside and below it."""
    return (picture.at(PANEL_WIDTH - 5, PANEL_HEIGHT - 5) == PANEL_FACE
            and picture.at(PANEL_WIDTH + 2, 2) == (0, 0, 0)
            and picture.at(picture.width // 2, picture.height - 2) == (0, 0, 0))


def matching_pages(picture_path):
    """The pages of screen 5 that the picture shows as the amd64 X11 hack draws them."""
    return compare_hosts.matching_pages(SHOT_BANDS, picture_path, SCREEN)


def ended(process, timeout=20):
    try:
        return process.wait(timeout)
    except subprocess.TimeoutExpired:
        return None


class HackTest(unittest.TestCase):
    """/usr/libexec/xscreensaver/orvane-kestrune full-screen on a 1024x768 Xvfb."""

    def test_intro_then_screen_5_then_sigterm_ends_it(self):
        package = Unpacked()
        x = Xvfb(1024, 768)
        work = tempfile.mkdtemp(prefix="orvane-arm64-shots-")
        hack = None
        try:
            program = package.program("/usr/libexec/xscreensaver/orvane-kestrune")
            hack = subprocess.Popen(QEMU + [program, "-root", *ONLY_SCREEN], env=dict(os.environ, DISPLAY=x.display),
                                    stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
            shot = os.path.join(work, "shot.ppm")

            def picture():
                save_ppm(shot, *screenshot(x.display))
                return Picture(shot)

            self.assertTrue(wait_for(lambda: shows_intro(picture()), INTRO_WAIT, 0.3), "no intro panel")
            self.assertTrue(wait_for(lambda: matching_pages(picture().path), PAGE_WAIT, 0.5),
                            f"no page of screen {SCREEN} that matches the amd64 hack's bands")
            hack.send_signal(signal.SIGTERM)
            status = ended(hack)
            output = hack.communicate(timeout=10)[0].decode(errors="replace") if status is not None else ""
            self.assertEqual(status, 0, output)
        finally:
            if hack and hack.poll() is None:
                hack.kill()
                hack.wait()
            x.stop()
            package.remove()
            shutil.rmtree(work, ignore_errors=True)


class WaylandTest(unittest.TestCase):
    """/usr/bin/orvane-kestrune-wayland on one 1024x768 output of sway."""

    def test_intro_then_screen_5_then_a_key_ends_it(self):
        for tool in ("sway", "swaymsg", "grim", "wtype"):
            if not shutil.which(tool):
                print(f"SKIPPED: {tool} is not installed")
                return
        package = Unpacked()
        sway = Sway(["1024x768"])
        saver = None
        errors = tempfile.TemporaryFile(mode="w+")
        try:
            program = package.program("/usr/bin/orvane-kestrune-wayland")
            saver = sway.start(*QEMU, program, *ONLY_SCREEN, stderr=errors)

            def picture(name):
                return sway.shot("HEADLESS-1", name)

            def log():
                errors.seek(0)
                return errors.read()

            self.assertTrue(wait_for(lambda: (lambda p: p is not None and shows_intro(p))(picture("intro")),
                                     INTRO_WAIT, 0.3), f"no intro panel\n{log()}")
            shot = {}

            def page_shown():
                shot["picture"] = picture("page")
                return shot["picture"] is not None and matching_pages(shot["picture"].path)

            self.assertTrue(wait_for(page_shown, PAGE_WAIT, 0.5),
                            f"no page of screen {SCREEN} that matches the amd64 hack's bands\n{log()}")
            self.assertEqual((shot["picture"].width, shot["picture"].height), (1024, 768))
            sway.run("wtype", "-s", "2000", "k")
            self.assertEqual(ended(saver), 0, log())
        finally:
            if saver and saver.poll() is None:
                saver.kill()
                saver.wait()
            errors.close()
            sway.stop()
            package.remove()


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[1:])
