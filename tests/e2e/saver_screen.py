"""What the saver's screen looks like, and waiting for its states.

Saver mode shows a black window over the whole screen with the intro panel,
233 x 49 pixels, in the top-left corner; about three seconds later the panel
goes and the screens play on the window.
"""

import time

from harness import wait_until
from image import BLACK
from scenario import Failure, expect

PANEL = (0, 0, 233, 49)
LABEL = (48, 8, 178, 29)   # "orvane kestrune" on the panel
ICON = (8, 8, 33, 33)
PANEL_SECONDS = 3.0
REST_POSITION = (600, 500)  # outside the panel
ON_PANEL_POSITION = (120, 24)

# A pause long enough for a running program under Wine to have reacted to input;
# a state is always checked afterwards, never assumed from the pause alone.
SETTLE_SECONDS = 2.0
INTRO_TIMEOUT = 45
EXIT_TIMEOUT = 10


def outside_panel(width, height):
    """The two rectangles that cover the screen apart from the panel."""
    x, y, w, h = PANEL
    return [(x + w, 0, width - (x + w), height), (0, y + h, x + w, height - (y + h))]


def black_outside_panel(image):
    return all(image.all_equal(BLACK, region) for region in outside_panel(image.width, image.height))


def intro_problems(image):
    """What keeps this screenshot from being the intro state; empty when it is it."""
    problems = []
    if not black_outside_panel(image):
        problems.append("the screen outside the panel is not all black: "
                        + image.describe(outside_panel(image.width, image.height)[0]))
    drawn = image.bbox(BLACK, matching=False)
    if drawn != PANEL:
        problems.append(f"the non-black area is {drawn}, not the panel {PANEL}")
    face, count = image.histogram(PANEL).most_common(1)[0]
    if face == BLACK or count < 0.5 * PANEL[2] * PANEL[3]:
        problems.append(f"no face colour fills the panel: {image.describe(PANEL)}")
    elif len(image.histogram(LABEL)) < 2 or len(image.histogram(ICON)) < 3:
        problems.append("the panel shows no title or no icon: "
                        f"title {image.describe(LABEL)}; icon {image.describe(ICON)}")
    return problems


def wait_for_intro(session, timeout=INTRO_TIMEOUT):
    """Waits for the black screen with the intro panel. Returns (screenshot, panel picture)."""
    last = []

    def intro_shown():
        if not session.running():
            raise Failure(f"the saver ended (exit code {session.returncode}) before its intro showed")
        image = session.screenshot("waiting-for-intro")
        last[:] = intro_problems(image)
        return None if last else image

    try:
        image = wait_until(intro_shown, timeout, "the intro (black screen and panel)")
    except TimeoutError as error:
        raise Failure(f"{error}: {'; '.join(last)}") from None
    return image, image.crop(PANEL)


def panel_still_shown(image, panel):
    return image.crop(PANEL).fraction_differing(panel) < 0.01


def panel_gone(image, panel):
    """The panel's picture no longer fills its rectangle: true on the black window
    after the intro and stays true once screens draw there."""
    return image.crop(PANEL).fraction_differing(panel) > 0.5


def wait_for_panel_gone(session, panel, timeout=INTRO_TIMEOUT):
    """Waits until the panel has gone; returns that screenshot."""
    def gone():
        if not session.running():
            raise Failure(f"the saver ended (exit code {session.returncode}) while the panel was up")
        image = session.screenshot("waiting-for-panel-to-go")
        return image if panel_gone(image, panel) else None
    return wait_until(gone, timeout, "the intro panel to go")


def start_saver(session, *args, mouse=REST_POSITION):
    """Puts the pointer at a known place, starts the saver and waits for its intro.
    Returns the panel's picture."""
    session.mousemove(*mouse)
    session.start(*args)
    _, panel = wait_for_intro(session)
    return panel


def expect_running_for(session, seconds, why):
    """The saver keeps running for this long (checked all along)."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        expect(session.running(), f"{why}, but the saver ended (exit code {session.returncode})")
        time.sleep(0.25)
    expect(session.running(), f"{why}, but the saver ended (exit code {session.returncode})")


def expect_clean_exit(session, why, timeout=EXIT_TIMEOUT):
    expect(session.wait_exit(timeout), f"{why}, but the saver still runs {timeout} s later")
    expect(session.exited_ok(), f"{why}; the saver ended, but with exit code {session.returncode}")


def end_with_key(session):
    """Ends a saver that has been shown to keep running: a key must still end it,
    which proves it was alive and not merely hung."""
    session.key("a")
    expect_clean_exit(session, "the key a was pressed after the check")
