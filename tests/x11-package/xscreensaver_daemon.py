"""Debian's own XScreenSaver daemon, run for a test with our hack as its only
program. The daemon launches no hack as root, so as root it runs as an
unprivileged user of its own; as anyone else it runs as that user."""

import os
import pwd
import shutil
import subprocess
import tempfile
import unittest

from hack_processes import processes_running, wait_for

TEST_USER = "orvane-saver-test"

SETTINGS = ("mode: one\nselected: 0\ntimeout: 1:00:00\nlock: False\nfade: False\n"
            "unfade: False\nsplash: False\ndpmsEnabled: False\n")


def skip_unless_installed():
    if not shutil.which("xscreensaver"):
        print("SKIPPED: Debian's xscreensaver is not installed (scripts/install-deps.sh installs it)")
        raise unittest.SkipTest("no xscreensaver")


def ensure_test_user():
    try:
        pwd.getpwnam(TEST_USER)
    except KeyError:
        subprocess.run(["useradd", "--system", "--no-create-home", "--shell", "/usr/sbin/nologin",
                        TEST_USER], check=True)
    return pwd.getpwnam(TEST_USER)


class XScreenSaverDaemon:
    """A copy of the hack that the daemon's user may run, a home with a
    `~/.xscreensaver` whose programs: list our add-to-xscreensaver script wrote
    (our line naming that copy, with `hack_options` added), and the daemon."""

    def __init__(self, program, add_script, hack_options=""):
        self.root = tempfile.mkdtemp(prefix="orvane-daemon-")
        os.chmod(self.root, 0o755)
        self.as_root = os.geteuid() == 0
        self.account = ensure_test_user() if self.as_root else pwd.getpwuid(os.geteuid())
        self.bin_dir = os.path.join(self.root, "bin")
        os.mkdir(self.bin_dir, 0o755)
        self.hack = os.path.join(self.bin_dir, "orvane-kestrune")
        shutil.copy(program, self.hack)
        os.chmod(self.hack, 0o755)
        self.home = os.path.join(self.root, "home")
        os.mkdir(self.home, 0o755)
        self._write_settings(add_script, hack_options)
        self.daemon = None
        self.log = open(os.path.join(self.root, "xscreensaver.log"), "w+")
        self._command_prefix = []

    def _write_settings(self, add_script, hack_options):
        settings = os.path.join(self.home, ".xscreensaver")
        with open(settings, "w") as file:
            file.write(SETTINGS)
        subprocess.run(["sh", add_script, settings], check=True, stdout=subprocess.DEVNULL)
        # The daemon puts its own hack folder first in PATH, where an installed
        # copy may lie: the line names our copy by its path instead, with the
        # options added as the settings dialog adds them.
        with open(settings) as file:
            text = file.read()
        with open(settings, "w") as file:
            file.write(text.replace("orvane-kestrune -root", f"{self.hack} -root {hack_options}".rstrip(), 1))
        for path in (self.home, settings):
            os.chown(path, self.account.pw_uid, self.account.pw_gid)

    def start(self, display, timeout=30):
        """Starts the daemon on `display` (which the daemon's user must be allowed
        to reach) and waits until it answers."""
        env = {"DISPLAY": display, "HOME": self.home, "USER": self.account.pw_name, "PATH": "/usr/bin:/bin"}
        user = ["runuser", "-u", self.account.pw_name, "--"] if self.as_root else []
        self._command_prefix = user + ["env"] + [f"{k}={v}" for k, v in env.items()]
        self.daemon = subprocess.Popen(self._command_prefix + ["xscreensaver", "-no-splash", "-verbose"],
                                       stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log)
        if not wait_for(lambda: self.command("-version").returncode == 0, timeout, 0.5):
            raise RuntimeError(f"the daemon did not answer within {timeout} s\n{self.log_tail()}")

    def command(self, *arguments):
        return subprocess.run(self._command_prefix + ["xscreensaver-command", *arguments],
                              capture_output=True, text=True, timeout=30)

    def hacks_running(self):
        return processes_running(self.hack)

    def log_tail(self):
        self.log.seek(0)
        return self.log.read()[-3000:]

    def stop(self):
        if self.daemon:
            self.command("-exit")
            try:
                self.daemon.wait(10)
            except subprocess.TimeoutExpired:
                self.daemon.kill()
                self.daemon.wait()
        for pid in self.hacks_running():
            os.kill(pid, 9)
        self.log.close()
        shutil.rmtree(self.root, ignore_errors=True)
