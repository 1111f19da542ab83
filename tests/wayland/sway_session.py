"""A headless sway of its own for one test: no GPU, no input devices, the
pixman renderer. sway refuses to run as root, so a root test runs it, and
every client of it, as the unprivileged user `nobody`, in a runtime folder
of its own (mode 0700)."""

import os
import shutil
import signal
import subprocess
import tempfile
import time

from hack_processes import wait_for

UNPRIVILEGED = 65534  # nobody, and its group nogroup


def _as_user_prefix():
    if os.geteuid() != 0:
        return []
    return ["setpriv", f"--reuid={UNPRIVILEGED}", f"--regid={UNPRIVILEGED}", "--clear-groups"]


def read_ppm(path):
    """(width, height, rgb bytes) of a binary PPM with 8-bit channels."""
    with open(path, "rb") as picture:
        data = picture.read()
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        start = at
        while not data[at:at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    assert fields[0] == b"P6" and fields[3] == b"255", fields
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[at + 1:at + 1 + width * height * 3]


class Picture:
    def __init__(self, path):
        self.path = path
        self.width, self.height, self.rgb = read_ppm(path)

    def at(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def all_black(self):
        return not any(self.rgb)


class Sway:
    def __init__(self, outputs=("1024x768",)):
        """outputs: the mode of each headless output, HEADLESS-1 first, with
        an optional " scale N"."""
        self.folder = tempfile.mkdtemp(prefix="orvane-sway-")
        os.chmod(self.folder, 0o755)
        self.runtime = os.path.join(self.folder, "runtime")
        os.mkdir(self.runtime, 0o700)
        config = os.path.join(self.folder, "config")
        with open(config, "w") as out:
            out.write(f"output HEADLESS-1 mode {outputs[0]}\n")
        if os.geteuid() == 0:
            for path in (self.folder, self.runtime):
                os.chown(path, UNPRIVILEGED, UNPRIVILEGED)
        self.log = open(os.path.join(self.folder, "sway.log"), "w")
        env = self.environment(WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1", WLR_RENDERER="pixman")
        del env["WAYLAND_DISPLAY"]
        self.process = subprocess.Popen(_as_user_prefix() + ["sway", "-c", config], env=env,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        try:
            socket = wait_for(self._ipc_socket, 30)
            if not socket or not os.path.exists(os.path.join(self.runtime, "wayland-1")):
                raise RuntimeError("sway did not start:\n" + self.log_tail())
            self.ipc = socket
            for number, mode in enumerate(outputs[1:], start=2):
                self.add_output(f"HEADLESS-{number}", mode)
        except Exception:
            self.stop()
            raise

    def reachable(self, program):
        """The program, or as root a copy of it that the session's user may
        run: the build tree may lie in a folder that user cannot enter."""
        if os.geteuid() != 0:
            return program
        folder = os.path.join(self.folder, "bin")
        os.makedirs(folder, mode=0o755, exist_ok=True)
        copy = os.path.join(folder, os.path.basename(program))
        if not os.path.exists(copy):
            shutil.copy(program, copy)
            os.chmod(copy, 0o755)
        return copy

    def _ipc_socket(self):
        for name in os.listdir(self.runtime):
            if name.startswith("sway-ipc.") and os.path.exists(os.path.join(self.runtime, "wayland-1")):
                return os.path.join(self.runtime, name)
        return None

    def environment(self, **extra):
        env = {"PATH": "/usr/bin:/bin", "HOME": self.folder, "XDG_RUNTIME_DIR": self.runtime,
               "WAYLAND_DISPLAY": "wayland-1", "LANG": "C.UTF-8"}
        if getattr(self, "ipc", None):
            env["SWAYSOCK"] = self.ipc
        env.update(extra)
        return env

    def command(self, arguments, env=None):
        """The arguments as a command line of the session's user."""
        return _as_user_prefix() + ["env", "-i", *[f"{k}={v}" for k, v in (env or self.environment()).items()],
                                    *arguments]

    def run(self, *arguments, **kwargs):
        return subprocess.run(self.command(list(arguments)), capture_output=True, text=True, timeout=60,
                              **kwargs)

    def start(self, *arguments, **kwargs):
        return subprocess.Popen(self.command(list(arguments)), **kwargs)

    def swaymsg(self, *arguments):
        done = self.run("swaymsg", *arguments)
        if done.returncode != 0 or '"success": false' in done.stdout:
            raise RuntimeError(f"swaymsg {' '.join(arguments)}: {done.stdout}{done.stderr}")

    def add_output(self, name, mode):
        """A new headless output (sway names it HEADLESS-N in turn), set to mode."""
        self.swaymsg("create_output")
        self.swaymsg(f"output {name} mode {mode}")

    def shot(self, output, name):
        """A picture of the output at its own pixels, or None while grim cannot take one."""
        path = os.path.join(self.folder, name + ".ppm")
        if self.run("grim", "-t", "ppm", "-o", output, path).returncode != 0:
            return None
        return Picture(path)

    def log_tail(self, lines=30):
        self.log.flush()
        with open(self.log.name) as log:
            return "".join(log.readlines()[-lines:])

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()
        shutil.rmtree(self.folder, ignore_errors=True)
