"""A private Xvfb display for one test."""

import os
import select
import signal
import subprocess
import time

from support import HarnessError, dies_with_parent


class XServer:
    """Xvfb started with -displayfd, so that it picks a free display number itself and
    tells which: runs that share this machine never collide on a guessed number."""

    def __init__(self, width, height, depth, log_path, extra_args=()):
        self.geometry = f"{width}x{height}x{depth}"
        self.extra_args = list(extra_args)
        self.log_path = log_path
        self.process = None
        self.display = None

    def start(self, timeout=30):
        """Starts the server (white root window, -wr) and returns its DISPLAY name."""
        read_end, write_end = os.pipe()
        with open(self.log_path, "ab") as log:
            self.process = subprocess.Popen(
                self.command(write_end),
                pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                preexec_fn=dies_with_parent(signal.SIGTERM))
        os.close(write_end)
        try:
            number = self._read_display_number(read_end, timeout)
        finally:
            os.close(read_end)
        self.display = f":{number}"
        return self.display

    def command(self, display_fd):
        return ["Xvfb", "-displayfd", str(display_fd), "-screen", "0", self.geometry,
                "-wr", "-nolisten", "tcp", "-noreset"] + self.extra_args

    def _read_display_number(self, fd, timeout):
        text = b""
        deadline = time.monotonic() + timeout
        while not text.endswith(b"\n"):
            remaining = deadline - time.monotonic()
            if remaining <= 0 or not select.select([fd], [], [], remaining)[0]:
                raise HarnessError(f"Xvfb told no display number within {timeout} s; see {self.log_path}")
            chunk = os.read(fd, 64)
            if not chunk:
                raise HarnessError(f"Xvfb ended before it was ready; see {self.log_path}")
            text += chunk
        return int(text.strip())

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
