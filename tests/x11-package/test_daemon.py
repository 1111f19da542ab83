"""The hack under Debian's own XScreenSaver daemon: `xscreensaver-command
-activate` runs it on the daemon's window and our pages appear; `-deactivate`
ends it. The daemon launches no hack as root, so as root the test runs it as
an unprivileged user of its own; as anyone else it runs it as that user."""

import os
import pwd
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ET

from x_display import Xvfb, colour_counts, screenshot

PROGRAM = os.environ["ORVANE_PROGRAM"]
ADD_SCRIPT = os.environ["ORVANE_ADD_SCRIPT"]
ARTIFACTS = os.environ.get("ORVANE_ARTIFACTS", tempfile.gettempdir())
TEST_USER = "orvane-saver-test"

# The second location preset's option in the settings description: quoted,
# so that the daemon's shell keeps the two blanks.
PRESET_OPTION = next(option.attrib["arg-set"]
                     for option in ET.parse(os.environ["ORVANE_CONFIG_XML"]).iter("option")
                     if option.attrib["id"] == "location-2")

# The colours that pages draw in, besides black.
PAGE_COLOURS = {(255, 255, 255), (0, 128, 0), (0, 255, 255), (255, 0, 0), (128, 128, 128),
                (192, 192, 192), (0, 128, 128)}

SETTINGS = ("mode: one\nselected: 0\ntimeout: 1:00:00\nlock: False\nfade: False\n"
            "unfade: False\nsplash: False\ndpmsEnabled: False\n")


def wait_for(condition, timeout, step=0.2):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(step)
    return condition()


def ensure_test_user():
    try:
        pwd.getpwnam(TEST_USER)
    except KeyError:
        subprocess.run(["useradd", "--system", "--no-create-home", "--shell", "/usr/sbin/nologin",
                        TEST_USER], check=True)
    return pwd.getpwnam(TEST_USER)


def processes_running(executable):
    """Ids of live processes whose program file is `executable`."""
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            if os.readlink(f"/proc/{pid}/exe") == executable and read_state(pid) != "Z":
                found.append(int(pid))
        except OSError:
            pass
    return found


def read_state(pid):
    with open(f"/proc/{pid}/stat") as stat:
        return stat.read().rsplit(")", 1)[1].split()[0]


class DaemonTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not shutil.which("xscreensaver"):
            print("SKIPPED: Debian's xscreensaver is not installed (scripts/install-deps.sh installs it)")
            raise unittest.SkipTest("no xscreensaver")
        cls.root = tempfile.mkdtemp(prefix="orvane-daemon-")
        os.chmod(cls.root, 0o755)
        as_root = os.geteuid() == 0
        account = ensure_test_user() if as_root else pwd.getpwuid(os.geteuid())
        # A copy that the test user may run; the daemon finds it through PATH.
        bin_dir = os.path.join(cls.root, "bin")
        os.mkdir(bin_dir, 0o755)
        cls.hack = os.path.join(bin_dir, "orvane-kestrune")
        shutil.copy(PROGRAM, cls.hack)
        os.chmod(cls.hack, 0o755)
        home = os.path.join(cls.root, "home")
        os.mkdir(home, 0o755)
        settings = os.path.join(home, ".xscreensaver")
        with open(settings, "w") as file:
            file.write(SETTINGS)
        subprocess.run(["sh", ADD_SCRIPT, settings], check=True, stdout=subprocess.DEVNULL)
        # The settings dialog adds a preset's option as the description gives it.
        with open(settings) as file:
            text = file.read()
        with open(settings, "w") as file:
            file.write(text.replace("orvane-kestrune -root", f"orvane-kestrune -root {PRESET_OPTION}", 1))
        for path in (home, settings):
            os.chown(path, account.pw_uid, account.pw_gid)

        cls.x = Xvfb(open_to_all=as_root)
        cls.env = {"DISPLAY": cls.x.display, "HOME": home, "USER": account.pw_name,
                   "PATH": f"{bin_dir}:/usr/bin:/bin"}
        prefix = ["runuser", "-u", account.pw_name, "--"] if as_root else []
        cls.log = open(os.path.join(cls.root, "xscreensaver.log"), "w+")
        cls.daemon = subprocess.Popen(prefix + ["env"] + [f"{k}={v}" for k, v in cls.env.items()]
                                      + ["xscreensaver", "-no-splash", "-verbose"],
                                      stdin=subprocess.DEVNULL, stdout=cls.log, stderr=cls.log)
        cls.command_prefix = prefix + ["env"] + [f"{k}={v}" for k, v in cls.env.items()]
        if not wait_for(lambda: cls.command("-version").returncode == 0, 30, 0.5):
            cls.tearDownClass()
            raise RuntimeError("the daemon did not answer within 30 s")

    @classmethod
    def command(cls, *arguments):
        return subprocess.run(cls.command_prefix + ["xscreensaver-command", *arguments],
                              capture_output=True, text=True, timeout=30)

    @classmethod
    def tearDownClass(cls):
        cls.command("-exit")
        try:
            cls.daemon.wait(10)
        except subprocess.TimeoutExpired:
            cls.daemon.kill()
            cls.daemon.wait()
        for pid in processes_running(cls.hack):
            os.kill(pid, 9)
        cls.x.stop()
        cls.log.close()
        shutil.rmtree(cls.root, ignore_errors=True)

    def daemon_log(self):
        self.log.seek(0)
        return self.log.read()[-3000:]

    def test_activate_shows_our_pages_and_deactivate_ends_the_hack(self):
        self.assertEqual(self.command("-activate").returncode, 0)
        pids = wait_for(lambda: processes_running(self.hack), 20)
        self.assertEqual(len(pids), 1, self.daemon_log())
        pid = pids[0]
        with open(f"/proc/{pid}/environ", "rb") as environ:
            variables = dict(v.split(b"=", 1) for v in environ.read().split(b"\0") if b"=" in v)
        self.assertIn(b"XSCREENSAVER_WINDOW", variables)
        with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
            arguments = cmdline.read().split(b"\0")[1:-1]
        # The daemon writes "-root" from the programs: line as "--root".
        self.assertIn(arguments[0], (b"-root", b"--root"))
        self.assertIn(arguments[1], (b"-location", b"--location"))
        self.assertEqual(arguments[2:], [b"MAIN  MISSION"])

        def page_on_screen():
            width, height, pixels = screenshot(self.x.display)
            # The intro panel stands in the top-left corner; a page's text spans the middle.
            lower_half = pixels[width * 3 * (height // 2):]
            counts = colour_counts(lower_half)
            total = sum(counts.values())
            coloured = sum(n for colour, n in counts.items() if colour in PAGE_COLOURS)
            if counts.get((0, 0, 0), 0) > total // 10 and coloured > 2000:
                with open(os.path.join(ARTIFACTS, "daemon-page.ppm"), "wb") as shot:
                    shot.write(b"P6\n%d %d\n255\n" % (width, height) + pixels)
                return True
            return False
        # The intro panel stands for three seconds; a page follows.
        self.assertTrue(wait_for(page_on_screen, 60, 1.0), "no page seen on the daemon's window")

        self.assertEqual(self.command("-deactivate").returncode, 0)
        self.assertTrue(wait_for(lambda: not processes_running(self.hack), 15),
                        "the hack still runs after -deactivate\n" + self.daemon_log())


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[1:])
