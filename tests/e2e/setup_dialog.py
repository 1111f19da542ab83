"""The Setup dialog and the About box on the screen, at 96 DPI.

Where their parts are, read from the dialog's X window and from the layout in
pixels (relative to the dialog's client area), and what the thirteen screen
check boxes show: a box is checked when its check mark is drawn, and its
caption is teal when checked and silver when not.
"""

import re
import time

from harness import wait_until
from image import BLACK, WHITE
from scenario import Failure, expect
from saver_screen import EXIT_TIMEOUT, expect_clean_exit

SETUP_CAPTION = "Orvane Kestrune Setup"
ABOUT_CAPTION = "About Orvane Kestrune"
SETUP_CLIENT = (504, 351)
ABOUT_CLIENT = (288, 318)
TEAL = (0, 128, 128)
SILVER = (192, 192, 192)
DIALOG_TIMEOUT = 45
SCREEN_COUNT = 13

# Client coordinates of the dialog's own buttons (their centres).
OK_BUTTON = (8 + 36, 320 + 12)
ABOUT_BUTTON = (168 + 36, 320 + 12)
# Inside the Screens page, relative to the page: Box at 8, 8 with a 2-pixel
# sunken edge, All and None below it.
BOX_INNER_ON_PAGE = (10, 10)
ALL_BUTTON_ON_PAGE = (352 + 28, 256 + 8)
NONE_BUTTON_ON_PAGE = (416 + 28, 256 + 8)
PROBE_X = 450          # a column of Box right of every caption
PROBE_Y = 150          # a row inside Box
CHECK_SIZE = 13
CAPTION_OFFSET = 4 + CHECK_SIZE + 4  # box left edge, check square, gap
MIN_TEXT_PIXELS = 30   # exact-colour pixels in a caption's glyph interiors


def window_geometry(session, window):
    """(x, y, width, height) of an X window on the screen."""
    out = session.xdotool("getwindowgeometry", window).stdout
    x, y = map(int, re.search(r"Position: (-?\d+),(-?\d+)", out).groups())
    w, h = map(int, re.search(r"Geometry: (\d+)x(\d+)", out).groups())
    return x, y, w, h


def client_area(geometry, client_size):
    """The client area on the screen. Without a window manager Wine's X window is
    the client area itself; with Wine drawing the frame it holds the frame too."""
    x, y, w, h = geometry
    cw, ch = client_size
    border = (w - cw) // 2
    caption = h - ch - 2 * border
    return x + border, y + border + caption, cw, ch


def visible(session, caption):
    done = session.xdotool("search", "--onlyvisible", "--name", f"^{caption}$")
    return [int(line) for line in done.stdout.split()]


class ScreenBox:
    """What one check box shows: check mark drawn, caption colour."""

    def __init__(self, image, band):
        x, y, w, h = band
        square = (x, y + (h - CHECK_SIZE) // 2, CHECK_SIZE, CHECK_SIZE)
        caption = (x + CAPTION_OFFSET, y, w - CAPTION_OFFSET, h)
        self.check_mark = image.count(BLACK, (square[0] + 2, square[1] + 2, CHECK_SIZE - 4, CHECK_SIZE - 4))
        self.teal = image.count(TEAL, caption)
        self.silver = image.count(SILVER, caption)
        # The focus rectangle is dotted in black around the caption's text.
        self.focus_dots = image.count(BLACK, caption)

    @property
    def state(self):
        """'checked' (mark and teal caption), 'clear' (no mark, silver caption) or a
        description of whatever mixture is shown."""
        if self.check_mark and self.teal >= MIN_TEXT_PIXELS and not self.silver:
            return "checked"
        if not self.check_mark and self.silver >= MIN_TEXT_PIXELS and not self.teal:
            return "clear"
        return f"mixed(mark {self.check_mark}, teal {self.teal}, silver {self.silver})"


def start_setup(session, *args):
    """Starts configuration mode ("/c" unless told otherwise) with the pointer out
    of the way; returns the dialog's X window once it is mapped."""
    session.mousemove(5, 5)
    session.start(*(args or ("/c",)))

    def dialog_up():
        if not session.running():
            raise Failure(f"the program ended (exit code {session.returncode}) without a Setup dialog")
        return visible(session, SETUP_CAPTION)

    return wait_until(dialog_up, DIALOG_TIMEOUT, f'the dialog "{SETUP_CAPTION}"')[0]


class SetupDialog:
    """The running Setup dialog of one session."""

    def __init__(self, session, window):
        self.session = session
        self.window = window
        self.client = client_area(window_geometry(session, window), SETUP_CLIENT)
        self.box_inner = None

    @classmethod
    def open(cls, session, *args):
        """Starts configuration mode and waits until the dialog shows its boxes."""
        dialog = cls(session, start_setup(session, *args))
        dialog.wait_for(lambda boxes: all(not b.state.startswith("mixed") for b in boxes),
                        "the thirteen check boxes drawn")
        session.focus(dialog.window)
        return dialog

    def to_screen(self, x, y):
        return self.client[0] + x, self.client[1] + y

    def shot(self, label):
        return self.session.screenshot(label)

    def find_box(self, image):
        """Box's inner rectangle on the screen, from its white area."""
        cx, cy, _, _ = self.client
        column = [image.pixel(cx + PROBE_X, cy + y) for y in range(SETUP_CLIENT[1])]
        top = PROBE_Y
        if column[top] != WHITE:
            return None
        while top > 0 and column[top - 1] == WHITE:
            top -= 1
        bottom = PROBE_Y
        while bottom + 1 < len(column) and column[bottom + 1] == WHITE:
            bottom += 1
        left = PROBE_X
        while left > 0 and image.pixel(cx + left - 1, cy + top) == WHITE:
            left -= 1
        right = PROBE_X
        while right + 1 < SETUP_CLIENT[0] and image.pixel(cx + right + 1, cy + top) == WHITE:
            right += 1
        return cx + left, cy + top, right - left + 1, bottom - top + 1

    def boxes(self, image):
        """The thirteen boxes as the screenshot shows them, or None while Box is not shown."""
        inner = self.find_box(image)
        if inner is None:
            return None
        self.box_inner = inner
        x, y, w, _ = inner
        return [ScreenBox(image, (x + 4, y + 18 * i - 16, w - 12, 17)) for i in range(1, SCREEN_COUNT + 1)]

    def states(self, image):
        boxes = self.boxes(image)
        return [b.state for b in boxes] if boxes else None

    def wait_for(self, condition, what, timeout=20):
        """Waits until condition(boxes) holds on a screenshot; returns that screenshot."""
        last = []

        def holds():
            image = self.shot("setup")
            boxes = self.boxes(image)
            last[:] = [b.state for b in boxes] if boxes else ["Box not found"]
            return image if boxes and condition(boxes) else None

        try:
            return wait_until(holds, timeout, what, interval=0.3)
        except TimeoutError as error:
            raise Failure(f"{error}; the boxes show {last}") from None

    def wait_for_states(self, expected, what):
        return self.wait_for(lambda boxes: [b.state for b in boxes] == expected, what)

    def page_origin(self):
        x, y, _, _ = self.box_inner
        return x - BOX_INNER_ON_PAGE[0], y - BOX_INNER_ON_PAGE[1]

    def click_at(self, x, y):
        self.session.mousemove(x, y)
        self.session.click(1)

    def click_on_page(self, point):
        px, py = self.page_origin()
        self.click_at(px + point[0], py + point[1])

    def click_in_client(self, point):
        self.click_at(*self.to_screen(*point))

    def click_box(self, screen):
        x, y, _, _ = self.box_inner
        self.click_at(x + 4 + CAPTION_OFFSET + 20, y + 18 * screen - 16 + 8)

    def expect_closed(self, why):
        expect_clean_exit(self.session, why, timeout=EXIT_TIMEOUT)


def all_states(state):
    return [state] * SCREEN_COUNT


def profile_section(win_ini):
    """The keys of [OrvaneKestrune] in WIN.INI's bytes, values as raw bytes."""
    keys = {}
    inside = False
    for line in (win_ini or b"").splitlines():
        if line.startswith(b"["):
            inside = line.strip().lower() == b"[orvanekestrune]"
        elif inside and b"=" in line:
            key, value = line.split(b"=", 1)
            keys[key.decode("latin-1")] = value
    return keys


def wait_for_about(session, timeout=20):
    return wait_until(lambda: visible(session, ABOUT_CAPTION), timeout, f'the box "{ABOUT_CAPTION}"')[0]


def wait_for_about_gone(session, timeout=20):
    wait_until(lambda: not visible(session, ABOUT_CAPTION), timeout, f'the box "{ABOUT_CAPTION}" to close')


def settle():
    """Gives Wine a moment to handle input before a state is looked at; every check
    still polls for the state it expects."""
    time.sleep(0.5)
