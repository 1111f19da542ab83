"""A private Xvfb display and screenshots of it, for the package's tests."""

import os
import select
import subprocess
import time


class Xvfb:
    """Xvfb with -displayfd, so that it picks a free display number itself. With
    open_to_all, any local user may connect (the daemon runs as another user)."""

    def __init__(self, width=1024, height=768, open_to_all=False):
        read_end, write_end = os.pipe()
        command = ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
                   "-nolisten", "tcp", "-noreset"] + (["-ac"] if open_to_all else [])
        self.process = subprocess.Popen(command, pass_fds=(write_end,), stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        try:
            number = b""
            deadline = time.monotonic() + 30
            while not number.endswith(b"\n"):
                if not select.select([read_end], [], [], max(0, deadline - time.monotonic()))[0]:
                    raise RuntimeError("Xvfb told no display number within 30 s")
                chunk = os.read(read_end, 16)
                if not chunk:
                    raise RuntimeError("Xvfb ended before it was ready")
                number += chunk
        finally:
            os.close(read_end)
        self.display = f":{int(number)}"

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def screenshot(display):
    """The root window's pixels: (width, height, bytes of RGB triples)."""
    data = subprocess.run(["import", "-display", display, "-window", "root", "-depth", "8", "ppm:-"],
                          capture_output=True, check=True, timeout=60).stdout
    fields = data.split(maxsplit=4)
    assert fields[0] == b"P6" and fields[3] == b"255", fields[:4]
    width, height = int(fields[1]), int(fields[2])
    return width, height, fields[4][: width * height * 3]


def colour_counts(pixels):
    """How many pixels have each exact (r, g, b) colour."""
    counts = {}
    view = memoryview(pixels)
    for i in range(0, len(view), 3):
        key = bytes(view[i:i + 3])
        counts[key] = counts.get(key, 0) + 1
    return {tuple(k): v for k, v in counts.items()}
