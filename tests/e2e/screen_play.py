"""Playing one chosen screen of the saver and knowing it by its pixels.

WIN.INI's `Modes` with a single "X" makes that screen play again and again.
Each screen draws in colours of its own; a screen "shows" once enough pixels of
its colour stand below the intro panel. Pages draw their texts inside bands of
rows that follow from the page's line height, so a test can say where colour
may appear at all.
"""

import ctypes
import struct
import subprocess
import time
from collections import Counter

from harness import Session
from image import BLACK, WHITE, Image
from saver_screen import INTRO_TIMEOUT, PANEL
from scenario import Failure, expect
from support import HarnessError, required_path, wait_until

SCREEN_COUNT = 13
GREEN = (0, 128, 0)
AQUA = (0, 255, 255)
RED = (255, 0, 0)
GRAY = (128, 128, 128)
SILVER = (192, 192, 192)

# The colour each screen draws its texts (or discs) in; screen 1 is the offline picture.
SCREEN_COLOURS = {1: (WHITE,), 2: (GREEN,), 3: (AQUA,), 4: (WHITE,), 5: (RED, GRAY), 6: (WHITE,),
                  7: (WHITE,), 8: (WHITE,), 9: (SILVER,), 10: (AQUA,), 11: (AQUA,), 12: (AQUA,),
                  13: (AQUA,)}
# Screen 3's four discs (left, top, right, bottom) at two screen sizes.
DISCS = {(1024, 768): [(51, 51, 153, 153), (871, 51, 973, 153), (871, 615, 973, 717), (51, 615, 153, 717)],
         (800, 600): [(40, 40, 120, 120), (680, 40, 760, 120), (680, 480, 760, 560), (40, 480, 120, 560)]}
# Glyph interiors have the exact colour; this many pixels of it make a drawn text.
TEXT_PIXELS = 50
# How far, as a share of the line, a line's ink may stand from its band's middle:
# capitals sit a little above it (the font's descent is below them).
CENTRING_SLACK = 0.05
# The offline picture is about half white.
OFFLINE_WHITE_SHARE = 0.2


def only_screen(number):
    """`Modes` that enables this screen alone."""
    return "." * (number - 1) + "X" + "." * (SCREEN_COUNT - number)


def saver_profile(modes=None, **texts):
    """A WIN.INI with the [OrvaneKestrune] section; values are str (Latin-1) or bytes.
    Keys left out take the saver's defaults."""
    values = {"Modes": modes, **texts}
    lines = [b"[OrvaneKestrune]"]
    for key, value in values.items():
        if value is not None:
            raw = value if isinstance(value, bytes) else value.encode("latin-1")
            lines.append(key.encode() + b"=" + raw)
    return b"\r\n".join(lines) + b"\r\n"


# -- where a page puts its texts

def single(value):
    """The single-precision number nearest to value, as the pages' factors are."""
    return struct.unpack("<f", struct.pack("<f", value))[0]


def page_bands(height, height_factor, lines):
    """Rows (top, bottom excluded) of a page's lines. `lines` has one letter per
    line: "T" a text or placeholder (a full line), "." the empty line (half a line).
    Returns the bands of the "T" lines, in order."""
    line = round(single(height_factor) * height)  # exact product, halves to even
    half = line // 2
    total = sum(line if kind == "T" else half for kind in lines)
    y = (height - total) // 2
    bands = []
    for kind in lines:
        step = line if kind == "T" else half
        if kind == "T":
            bands.append((y, y + step))
        y += step
    return bands


# -- colours

def colour_histogram(image, region=None):
    """Counter of (r, g, b) over a region, much faster than Image.histogram."""
    x, y, w, h = region or (0, 0, image.width, image.height)
    counts = Counter()
    stride = image.width * 3
    for row in range(y, y + h):
        start = row * stride + x * 3
        data = image.rgb[start:start + w * 3]
        counts.update(zip(data[0::3], data[1::3], data[2::3]))
    return counts


def shade_of(colour, base, slack=3):
    """The colour is the base colour blended with black, as antialiased text
    edges on a black window are: each component t times the base's, one t."""
    brightest = max(base)
    t = max(c for c, b in zip(colour, base) if b == brightest) / brightest
    return all(abs(c - t * b) <= slack for c, b in zip(colour, base))


def foreign_colours(image, bases, region=None, limit=5):
    """Colours in the region that are neither black nor a shade of one of the bases."""
    found = [colour for colour in colour_histogram(image, region)
             if colour != BLACK and not any(shade_of(colour, base) for base in bases)]
    return found[:limit]


def lit_rows(image):
    """Indexes of the rows that are not all black."""
    stride = image.width * 3
    black_row = bytes(stride)
    return [row for row in range(image.height) if image.rgb[row * stride:(row + 1) * stride] != black_row]


def rows_outside(rows, bands, slack=2):
    """The rows that lie in none of the bands, each band widened by `slack` rows
    each way (glyph rasterising may reach a pixel or so past a text cell)."""
    return [row for row in rows if not any(top - slack <= row < bottom + slack for top, bottom in bands)]


def spans(rows):
    """Runs of consecutive rows as "a-b" texts, for failure messages."""
    runs = []
    for row in rows:
        if runs and row == runs[-1][1] + 1:
            runs[-1][1] = row
        else:
            runs.append([row, row])
    return ", ".join(f"{a}-{b}" if a != b else f"{a}" for a, b in runs[:8]) + (" ..." if len(runs) > 8 else "")


def expect_only_in_bands(image, bands, colours, what):
    """Every lit row lies in a band, and every lit pixel is a shade of the colours."""
    stray = rows_outside(lit_rows(image), bands)
    expect(not stray, f"{what}: rows {spans(stray)} are lit outside the bands {bands}")
    foreign = foreign_colours(image, colours)
    expect(not foreign, f"{what}: colours {foreign} are no shade of {colours}")


def expect_centred_in_bands(image, bands, what):
    """The ink of each lit band sits in the band's middle: capitals and digits
    stand about centred in their line, so a page drawn a few rows off shows here."""
    for top, bottom in bands:
        box = image.bbox(BLACK, (0, top, image.width, bottom - top), matching=False)
        if box is None:
            continue
        offset = box[1] + box[3] / 2 - (top + bottom) / 2
        expect(abs(offset) <= CENTRING_SLACK * (bottom - top) + 1.5,
               f"{what}: the ink of the band {top}-{bottom} covers rows {box[1]}-{box[1] + box[3] - 1}, "
               f"{offset:+.1f} rows off the band's middle")


def band_lit(image, band, colour):
    """The band holds a text's worth of pixels of exactly this colour."""
    top, bottom = band
    return colour_histogram(image, (0, top, image.width, bottom - top))[colour] >= TEXT_PIXELS


def band_ink(image, band):
    """Bounding box (x, y, w, h) of the band's pixels that are not black, or None."""
    top, bottom = band
    return image.bbox(BLACK, (0, top, image.width, bottom - top), matching=False)


def blanked(image, rects):
    """A copy of the picture with these rectangles (left, top, right, bottom) made black."""
    data = bytearray(image.rgb)
    for left, top, right, bottom in rects:
        for y in range(top, bottom):
            start = (y * image.width + left) * 3
            data[start:start + (right - left) * 3] = bytes((right - left) * 3)
    return Image(image.width, image.height, data)


def below_panel(image):
    top = PANEL[1] + PANEL[3]
    return (0, top, image.width, image.height - top)


def screen_shows(image, number):
    """This screen's colour stands below the intro panel."""
    hist = colour_histogram(image, below_panel(image))
    if number == 1:
        return hist[WHITE] >= OFFLINE_WHITE_SHARE * image.width * image.height
    return any(hist[colour] >= TEXT_PIXELS for colour in SCREEN_COLOURS[number])


def wait_for_screen(session, number, timeout=INTRO_TIMEOUT, label=None, size=None):
    """Waits until the screen shows; returns that screenshot. Fails when the saver
    ends. `size` (w, h): judge only that top-left part, where the Windows screen is."""
    def shown():
        if not session.running():
            raise Failure(f"the saver ended (exit code {session.returncode}) before screen {number} showed")
        image = session.screenshot(label or f"waiting-for-screen-{number}")
        if size:
            image = image.crop((0, 0, *size))
        return image if screen_shows(image, number) else None
    try:
        return wait_until(shown, timeout, f"screen {number} to show its colour {SCREEN_COLOURS[number]}")
    except TimeoutError as error:
        raise Failure(str(error)) from None


def watch(session, seconds, check, done, label):
    """Screenshots for up to `seconds`, each passed to `check`, until `done()`
    is true. The saver must run all the while."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and not done():
        expect(session.running(), f"the saver ended (exit code {session.returncode}) while its screen played")
        check(session.screenshot(label))


# -- a session that plays the saver several times

WINE_X11_UNMANAGED = '\n[Software\\\\Wine\\\\X11 Driver]\n"Managed"="N"\n'
WINE_VIRTUAL_DESKTOP = ('\n[Software\\\\Wine\\\\Explorer]\n"Desktop"="Default"\n'
                        '\n[Software\\\\Wine\\\\Explorer\\\\Desktops]\n"Default"="{width}x{height}"\n')


class PlaySession(Session):
    """A Session in which the saver may be started again once the previous run
    has ended, so that one prefix and display serve several runs.

    managed_windows=False sets Wine's X11 option Managed=N in the prefix. With
    Wine's default a window destroyed on an X display without window manager
    (as Xvfb is here) waits up to 2 s for the manager's answer, which adds 2 s to
    every exit of the saver, whatever ended it. Unmanaged, the times measured
    are the saver's own.

    virtual_desktop=True runs the Windows programs in a Wine desktop window as
    large as the display, at its top left. Xvfb cannot change its size, but
    that desktop's display mode can change (set_display_mode)."""

    def __init__(self, *args, managed_windows=True, virtual_desktop=False, **kwargs):
        super().__init__(*args, **kwargs)
        self.managed_windows = managed_windows
        self.virtual_desktop = virtual_desktop

    def _warm_up_wine(self):
        with open(f"{self.prefix}/user.reg", "a", encoding="ascii") as registry:
            if not self.managed_windows:
                registry.write(WINE_X11_UNMANAGED)
            if self.virtual_desktop:
                registry.write(WINE_VIRTUAL_DESKTOP.format(width=self.width, height=self.height))
        super()._warm_up_wine()

    def start(self, *args):
        if self.running():
            raise HarnessError("the saver still runs; it can be started again only once it has ended")
        self.process = None
        return super().start(*args)

    def end_wine(self):
        """Ends every Windows program of the session (after a failed check left one running)."""
        subprocess.run(["wineserver", "-k"], env=self.env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=False, timeout=60)
        if self.process:
            self.process.wait(30)


def set_display_mode(session, width, height):
    """Changes the Windows screen's resolution (in a virtual desktop) with
    tools/display_mode.exe; returns what it printed. Wine has been seen to
    end the tool, now and then, before it could print anything (exit 1, no
    output): it is run once more then, since the change was not tried."""
    tool = required_path("ORVANE_DISPLAY_MODE")
    for attempt in (1, 2):
        done = session.run_windows_program(session.loader, tool, str(width), str(height))
        if done.returncode == 0 or done.stdout.strip() or attempt == 2:
            break
        print(f"display_mode {width} {height} ended before its report (exit {done.returncode}): "
              f"{done.stderr.strip()[-2000:]}; once more", flush=True)
    if done.returncode != 0:
        raise HarnessError(f"display_mode {width} {height} failed ({done.returncode}): "
                           f"{done.stdout.strip()} {done.stderr.strip()[-2000:]}")
    return done.stdout.strip()


# -- the X pointer

class _CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


def _xlibs():
    x11 = ctypes.CDLL("libX11.so.6")
    xfixes = ctypes.CDLL("libXfixes.so.3")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XFree.argtypes = [ctypes.c_void_p]
    xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(_CursorImage)
    xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    return x11, xfixes


def pointer_visible(session):
    """True when the X server draws a pointer with at least one opaque pixel.
    A Windows program hides the cursor by giving its window an empty one, so this
    is false over the saver and true again once its windows are gone."""
    x11, xfixes = _xlibs()
    display = x11.XOpenDisplay(session.env["DISPLAY"].encode())
    if not display:
        raise HarnessError(f"cannot open the display {session.env['DISPLAY']}")
    try:
        cursor = xfixes.XFixesGetCursorImage(display)
        if not cursor:
            raise HarnessError("the X server gave no cursor image")
        try:
            image = cursor.contents
            return any(image.pixels[i] >> 24 for i in range(image.width * image.height))
        finally:
            x11.XFree(cursor)
    finally:
        x11.XCloseDisplay(display)
