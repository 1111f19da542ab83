"""MATE's screen saver (mate-screensaver) run for a test: on a D-Bus session
bus of its own (dbus-run-session), with its settings in a dconf database under
a private home, chosen through gsettings."""

import os
import shutil
import subprocess
import tempfile

from hack_processes import wait_for

SCHEMA = "org.mate.screensaver"


class MateScreenSaver:
    def __init__(self, display, log_path):
        self.root = tempfile.mkdtemp(prefix="orvane-mate-")
        runtime = os.path.join(self.root, "run")
        os.mkdir(runtime, 0o700)
        # The bus starts dconf's service, which writes the settings: under this home.
        self.env = {"PATH": "/usr/bin:/bin", "DISPLAY": display, "HOME": self.root,
                    "XDG_CONFIG_HOME": os.path.join(self.root, "config"),
                    "XDG_CACHE_HOME": os.path.join(self.root, "cache"),
                    "XDG_RUNTIME_DIR": runtime, "GSETTINGS_BACKEND": "dconf", "NO_AT_BRIDGE": "1"}
        self.log = open(log_path, "w+")
        self.saver = None
        self._bus, self._bus_holder = self._start_bus()

    def _start_bus(self):
        """dbus-run-session holding a shell that tells the bus address and its own
        process id, then sleeps; when that process ends, the bus ends with it."""
        bus = subprocess.Popen(["dbus-run-session", "--", "sh", "-c",
                                'echo "$DBUS_SESSION_BUS_ADDRESS $$"; exec sleep 100000'],
                               env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=self.log)
        address, holder = bus.stdout.readline().decode().split()
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        return bus, int(holder)

    def set(self, key, value):
        subprocess.run(["gsettings", "set", SCHEMA, key, value], env=self.env, check=True)

    def get(self, key):
        return subprocess.run(["gsettings", "get", SCHEMA, key], env=self.env, check=True,
                              capture_output=True, text=True).stdout.strip()

    def start(self, timeout=30):
        """Starts `mate-screensaver --no-daemon --debug` and waits until it answers."""
        self.saver = subprocess.Popen(["mate-screensaver", "--no-daemon", "--debug"], env=self.env,
                                      stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log)
        if not wait_for(lambda: self.command("--query").returncode == 0, timeout, 0.5):
            raise RuntimeError(f"mate-screensaver did not answer within {timeout} s\n{self.log_tail()}")

    def command(self, *arguments):
        return subprocess.run(["mate-screensaver-command", *arguments], env=self.env,
                              capture_output=True, text=True, timeout=30)

    def log_tail(self):
        self.log.flush()
        self.log.seek(0)
        return self.log.read()[-3000:]

    def stop(self):
        if self.saver and self.saver.poll() is None:
            self.saver.terminate()
            try:
                self.saver.wait(10)
            except subprocess.TimeoutExpired:
                self.saver.kill()
                self.saver.wait()
        try:
            os.kill(self._bus_holder, 15)
        except ProcessLookupError:
            pass
        try:
            self._bus.wait(10)
        except subprocess.TimeoutExpired:
            self._bus.kill()
            self._bus.wait()
        self._bus.stdout.close()
        self.log.close()
        shutil.rmtree(self.root, ignore_errors=True)
