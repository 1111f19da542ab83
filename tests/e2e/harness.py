#!/usr/bin/python3
"""Runs the saver under Wine on a private X display, for the end-to-end tests.

A test opens a Session: its own copy of a prepared Wine prefix, its own Xvfb
(which picks a free display number itself), the saver started with chosen
arguments, input through xdotool, screenshots, and WIN.INI read and written as
raw bytes. Leaving the session ends Wine and the X server, also on failure.

Paths come from the environment that CTest gives each test:
    ORVANE_SCR              the saver under test
    ORVANE_SENDMSG          tools/sendmsg.cpp, built with the same compiler
    ORVANE_PREFIX_TEMPLATE  the prepared prefix that every session copies
    ORVANE_FONT_PROBE       scripts/wine-prefix/font_probe.cpp, built with the same compiler
    ORVANE_E2E_ARTIFACTS    where a failed session leaves its screenshots and logs

Run as a program, it makes the prefix template (once per build tree):
    harness.py prepare-prefix DIR
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile

from image import Image
from support import HarnessError, dies_with_parent, required_path, wait_until
from wine import WINE_SETTINGS, copy_prefix_template, prepare_prefix_template, wine_loader
from xserver import XServer

REAL_CONVERT = "/usr/bin/convert" if os.path.exists("/usr/bin/convert") else "convert"


class Session:
    """One test's world: a private prefix copy, a private X display, the saver.

        with Session() as s:
            s.mousemove(600, 500)
            s.start("/s")
            ...
    """

    def __init__(self, width=1024, height=768, depth=24, name=None, program=None):
        self.width, self.height, self.depth = width, height, depth
        self.name = name or os.environ.get("ORVANE_E2E_TEST", "session")
        self.program = program or required_path("ORVANE_SCR")
        self.process = None
        self.shot_count = 0
        self.workdir = None
        self.xserver = None
        self.env = None

    # -- life of the session

    def __enter__(self):
        self.loader = wine_loader(self.program)
        self.workdir = tempfile.mkdtemp(prefix=f"orvane-e2e-{self.name}-")
        self.prefix = os.path.join(self.workdir, "prefix")
        self.shots_dir = os.path.join(self.workdir, "shots")
        os.makedirs(self.shots_dir)
        try:
            copy_prefix_template(required_path("ORVANE_PREFIX_TEMPLATE"), self.prefix)
            self.xserver = self.make_xserver()
            display = self.xserver.start()
            self.env = dict(os.environ, WINEPREFIX=self.prefix, DISPLAY=display, **WINE_SETTINGS)
            self._warm_up_wine()
        except BaseException:
            self._clean_up(failed=True)
            raise
        return self

    def __exit__(self, kind, error, trace):
        failed = kind is not None
        if failed and self.xserver and self.xserver.display:
            try:
                self.screenshot("at-failure")
            except Exception as shot_error:  # the failure itself matters more
                print(f"(no screenshot at failure: {shot_error})")
        self._clean_up(failed)
        return False

    def make_xserver(self):
        return XServer(self.width, self.height, self.depth, self._log("xvfb.log"))

    def _warm_up_wine(self):
        """Starts the prefix's wineserver and Wine's own services before the saver,
        so that the saver's timings are its own and not Wine's start-up. The server
        lingers 60 s after the last program, so an aborted test leaves nothing for long."""
        subprocess.run(["wineserver", "-p60"], env=self.env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=False, timeout=60)
        self.run_windows_program(self.loader, "cmd.exe", "/c", "exit", timeout=120)

    def _clean_up(self, failed):
        if self.env:
            subprocess.run(["wineserver", "-k"], env=self.env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, check=False, timeout=60)
        if self.process:
            try:
                self.process.wait(15)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if self.xserver:
            self.xserver.stop()
        if failed:
            self._keep_artifacts()
        shutil.rmtree(self.workdir, ignore_errors=True)

    def _keep_artifacts(self):
        base = os.environ.get("ORVANE_E2E_ARTIFACTS")
        if not base or not self.workdir:
            return
        target = os.path.join(base, self.name)
        shutil.rmtree(target, ignore_errors=True)
        os.makedirs(target)
        for folder in (self.shots_dir, os.path.join(self.workdir, "logs")):
            if os.path.isdir(folder):
                for item in os.listdir(folder):
                    shutil.copy(os.path.join(folder, item), target)
        print(f"screenshots and logs of the failed session: {target}")

    def _log(self, name):
        folder = os.path.join(self.workdir, "logs")
        os.makedirs(folder, exist_ok=True)
        return os.path.join(folder, name)

    # -- the saver process

    def start(self, *args):
        """Starts the saver with these command-line arguments; again once the last run has ended."""
        if self.running():
            raise HarnessError("the saver still runs in this session")
        with open(self._log("saver.log"), "ab") as log:
            self.process = subprocess.Popen(
                [self.loader, self.program, *args], env=self.env, cwd=self.workdir,
                stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                preexec_fn=dies_with_parent(signal.SIGKILL))
        return self.process

    def running(self):
        return self.process is not None and self.process.poll() is None

    def wait_exit(self, timeout):
        """True once the saver's process has ended, False if it still runs at the deadline."""
        try:
            wait_until(lambda: not self.running(), timeout, "the saver to end", interval=0.1)
            return True
        except TimeoutError:
            return False

    @property
    def returncode(self):
        return self.process.poll() if self.process else None

    def exited_ok(self):
        """The process has ended with exit code 0 (the saver sets no exit code of its own)."""
        return self.process is not None and self.process.poll() == 0

    def run_windows_program(self, loader, *args, timeout=60):
        """Runs another Windows program in this prefix and display and waits for it.
        Its output goes through files, not pipes: Wine's background processes,
        started by whichever program comes first, inherit the descriptors and would
        hold a pipe open long after the program has ended."""
        with tempfile.TemporaryFile(dir=self.workdir) as out, tempfile.TemporaryFile(dir=self.workdir) as err:
            done = subprocess.run([loader, *args], env=self.env, cwd=self.workdir,
                                  stdin=subprocess.DEVNULL, stdout=out, stderr=err, timeout=timeout)
            out.seek(0)
            err.seek(0)
            done.stdout = out.read().decode("latin-1")
            done.stderr = err.read().decode("latin-1")
        return done

    def sendmsg(self, *args, timeout=60):
        """Runs tools/sendmsg.exe with these arguments; returns the finished process
        (its stdout says what it found and sent)."""
        tool = required_path("ORVANE_SENDMSG")
        done = self.run_windows_program(wine_loader(tool), tool, *args, timeout=timeout)
        with open(self._log("sendmsg.log"), "a") as log:
            log.write(f"$ sendmsg {' '.join(args)}\n{done.stdout}{done.stderr}exit {done.returncode}\n")
        return done

    # -- X input, through xdotool

    def xdotool(self, *args, timeout=30):
        return subprocess.run(["xdotool", *map(str, args)], env=self.env,
                              capture_output=True, text=True, timeout=timeout)

    def _xdotool_ok(self, *args):
        done = self.xdotool(*args)
        if done.returncode != 0:
            raise HarnessError(f"xdotool {' '.join(map(str, args))} failed: {done.stderr.strip()}")
        return done.stdout

    def mousemove(self, x, y):
        """Moves the pointer and waits until the X server reports it there."""
        self._xdotool_ok("mousemove", x, y)
        wait_until(lambda: self.mouse_location() == (x, y), 10, f"the pointer at {x},{y}", interval=0.05)

    def mouse_location(self):
        fields = dict(item.split(":") for item in self._xdotool_ok("getmouselocation").split())
        return int(fields["x"]), int(fields["y"])

    def click(self, button=1):
        """Presses and releases a mouse button where the pointer stands (4 and 5 are the wheel)."""
        self._xdotool_ok("click", button)

    def key(self, *keys):
        """Presses and releases each key or chord in turn: key("a"), key("alt"), key("End", "shift+Home")."""
        self._xdotool_ok("key", *keys)

    def type_text(self, text, delay_ms=60):
        self._xdotool_ok("type", "--delay", delay_ms, text)

    def find_windows(self, name, only_visible=False):
        """X window ids whose caption matches the regular expression `name`;
        with only_visible, only mapped ones (a dialog exists hidden while it is built)."""
        done = self.xdotool("search", *(["--onlyvisible"] if only_visible else []), "--name", name)
        return [int(line) for line in done.stdout.split()]

    def visible_windows(self):
        """Ids of the mapped X windows of any caption, the root window left out."""
        info = subprocess.run(["xwininfo", "-root"], env=self.env, capture_output=True, text=True, timeout=30)
        root = int(info.stdout.split("Window id:")[1].split()[0], 16)
        done = self.xdotool("search", "--onlyvisible", "--name", "")
        return [window for window in map(int, done.stdout.split()) if window != root]

    def focus(self, window):
        """Gives a captioned window the X input focus, which Wine needs before keys reach it."""
        self._xdotool_ok("windowfocus", "--sync", window)

    # -- screenshots

    def screenshot(self, label="shot"):
        """The whole screen as an Image; the PNG stays in the session (kept on failure)."""
        self.shot_count += 1
        png = os.path.join(self.shots_dir, f"{self.shot_count:03d}-{label}.png")
        subprocess.run(["import", "-window", "root", png], env=self.env, check=True,
                       capture_output=True, timeout=60)
        ppm = subprocess.run([REAL_CONVERT, png, "-alpha", "off", "-depth", "8", "ppm:-"],
                             check=True, capture_output=True, timeout=60).stdout
        return Image.from_ppm(ppm, path=png)

    # -- the profile

    @property
    def win_ini_path(self):
        return os.path.join(self.prefix, "drive_c", "windows", "win.ini")

    def read_win_ini(self):
        """WIN.INI's exact bytes, or None when the file does not exist."""
        try:
            with open(self.win_ini_path, "rb") as f:
                return f.read()
        except FileNotFoundError:
            return None

    def write_win_ini(self, content):
        """Replaces WIN.INI with exactly these bytes (a str is written as Latin-1)."""
        if isinstance(content, str):
            content = content.encode("latin-1")
        with open(self.win_ini_path, "wb") as f:
            f.write(content)


def main(argv):
    if len(argv) == 3 and argv[1] == "prepare-prefix":
        try:
            prepare_prefix_template(argv[2])
        except (HarnessError, subprocess.SubprocessError, OSError) as error:
            print(f"FAIL e2e.prefix_template: {error}")
            return 1
        print("PASS e2e.prefix_template")
        return 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
