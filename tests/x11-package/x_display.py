"""A private Xvfb display and screenshots of it, for the package's tests."""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from xserver import XServer  # noqa: E402


class Xvfb:
    """The end-to-end tests' private Xvfb (-displayfd, so that it picks a free
    display number itself). With open_to_all, any local user may connect (the
    daemon runs as another user)."""

    def __init__(self, width=1024, height=768, open_to_all=False):
        self._log = tempfile.NamedTemporaryFile(prefix="orvane-xvfb-", suffix=".log", delete=False)
        self._server = XServer(width, height, 24, self._log.name, ["-ac"] if open_to_all else [])
        self.display = self._server.start()

    def stop(self):
        self._server.stop()
        self._log.close()
        os.remove(self._log.name)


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


# The colours that pages draw in, besides black.
PAGE_COLOURS = {(255, 255, 255), (0, 128, 0), (0, 255, 255), (255, 0, 0), (128, 128, 128),
                (192, 192, 192), (0, 128, 128)}


def crop(width, pixels, left, top, right, bottom):
    """The RGB bytes of a rectangle of a screenshot `width` pixels wide."""
    return b"".join(pixels[3 * (width * y + left):3 * (width * y + right)] for y in range(top, bottom))


def shows_a_page(pixels):
    """These RGB bytes (the lower half of a saver's window, below where the
    intro panel stands) show a page: mostly black, with text or shapes in the
    pages' colours."""
    counts = colour_counts(pixels)
    total = sum(counts.values())
    coloured = sum(n for colour, n in counts.items() if colour in PAGE_COLOURS)
    return counts.get((0, 0, 0), 0) > total // 10 and coloured > 2000


def save_ppm(path, width, height, pixels):
    with open(path, "wb") as shot:
        shot.write(b"P6\n%d %d\n255\n" % (width, height) + pixels)


def page_on_screen(display, saved_as):
    """The whole screen shows a saver's page below its middle (the intro panel
    stands in the top-left corner); the screenshot is kept as `saved_as`."""
    width, height, pixels = screenshot(display)
    if not shows_a_page(pixels[width * 3 * (height // 2):]):
        return False
    save_ppm(saved_as, width, height, pixels)
    return True
