#!/usr/bin/python3
"""WIN.INI sections that a hand edit or another program could leave: a Modes
that enables nothing, or only past the 13th position, or runs to 10,000
characters; texts of 300 characters, "&", "@", "@R" and bytes above 0x7F. The
saver plays the screen those settings leave it (the offline picture when none
may play), draws only where that screen's rules allow, and ends on a key."""

import time

import scenario
from offline_picture import expect_offline_picture
from saver_screen import start_saver
from scenario import expect
from screen_play import (AQUA, DISCS, GRAY, RED, PlaySession, band_ink, band_lit, blanked, expect_only_in_bands,
                         lit_rows, only_screen, page_bands, rows_outside, saver_profile, spans, wait_for_screen,
                         watch)

EXIT_LIMIT = 5.0
# Each row is judged on this many screenshots that show its screen's whole page,
# taken within this many seconds (many blinks of every screen used here).
JUDGED_SHOTS = 3
WATCH_SECONDS = 20
# Far wider than the screen; no spaces, so that ink stands near wherever the screen cuts it.
LONG_TEXT = "TIDEGATESOUTH" * 23 + "T"
# A cut text's ink stands at most a letter's side bearings and the gap to the next letter from the edge.
EDGE_GAP = 12
HIGH_ANSI = bytes(range(0xC0, 0xD0)) + b" " + bytes(range(0xE0, 0xF0))

# Screen 3: four text lines, the discs in the corners (1024 x 768).
ROSTER = page_bands(768, 0.075, "T.T.T.T")
ROSTER_DISCS = DISCS[(1024, 768)]
# Screen 11 with a location: "SECURITY", "ALERT", (empty), the location.
SECURITY_PAGE = page_bands(768, 0.2, "TT.T")


# Each check judges one screenshot and says whether it showed the whole page
# (a blinking screen's blank phase shows only that nothing stray is drawn).

def offline_with_text(shot):
    expect_offline_picture(shot)
    return True


def offline_without_text(shot):
    expect_offline_picture(shot, text_expected=False)
    return True


def offline_text_wider_than_screen(shot):
    x, _, w, _ = expect_offline_picture(shot, centred=False)
    expect(x <= EDGE_GAP and x + w >= shot.width - EDGE_GAP,
           f"a text far wider than the screen covers only x {x}-{x + w - 1} of its strip")
    return True


def red_alert(shot):
    """Rows only: red drawn over gray leaves edge pixels that mix the two."""
    stray = rows_outside(lit_rows(shot), page_bands(768, 0.3, "TT"))
    expect(not stray, f"screen 5: rows {spans(stray)} are lit outside 154-614")
    return band_lit(shot, (154, 614), RED) or band_lit(shot, (154, 614), GRAY)


def roster(shot):
    expect_only_in_bands(blanked(shot, ROSTER_DISCS), ROSTER, [AQUA], "screen 3 outside its discs")
    return band_lit(shot, ROSTER[2], AQUA)  # "LIFE  FUNCTIONS"


def roster_rank_to_right_edge(shot):
    if not roster(shot):
        return False
    box = band_ink(shot, ROSTER[0])
    expect(box is not None and box[0] + box[2] >= shot.width - EDGE_GAP,
           f"a rank far wider than the screen, drawn from the left, ends at {box and box[0] + box[2]}")
    return True


def security_page(shot):
    expect_only_in_bands(shot, SECURITY_PAGE, [AQUA], "screen 11")
    return band_lit(shot, SECURITY_PAGE[0], AQUA)  # "SECURITY": the page shows, not the blank phase


def security_location_across_screen(shot):
    if not security_page(shot):
        return False
    box = band_ink(shot, SECURITY_PAGE[2])
    expect(box is not None and box[0] <= EDGE_GAP and box[0] + box[2] >= shot.width - EDGE_GAP,
           f"a location far wider than the screen, centred, covers {box} of its band")
    return True


def security_location_blank(shot):
    if not security_page(shot):
        return False
    expect(band_ink(shot, SECURITY_PAGE[2]) is None,
           f"\"@R\" alone drew something in its band: {band_ink(shot, SECURITY_PAGE[2])}")
    return True


# name, WIN.INI values, the screen that must play, the check of every screenshot
ROWS = [
    ("modes_empty", dict(modes=""), 1, offline_with_text),
    ("modes_x_only_after_13th", dict(modes="." * 13 + "X"), 1, offline_with_text),
    # One screen enabled, and further "X" far past the 13th position.
    ("modes_10000_characters", dict(modes=only_screen(5) + "X." * 4993 + "X"), 5, red_alert),
    ("location_300_characters", dict(modes="X", Location=LONG_TEXT), 1, offline_text_wider_than_screen),
    ("location_ampersand", dict(modes="X", Location="&"), 1, offline_without_text),
    # Drawn as it stands, centred: the "@" alignment rule is the pages' only.
    ("location_at_r", dict(modes="X", Location="@R"), 1, offline_with_text),
    ("location_high_ansi", dict(modes="X", Location=HIGH_ANSI), 1, offline_with_text),
    ("rank_300_characters", dict(modes=only_screen(3), Rank=LONG_TEXT, Name="&"), 3, roster_rank_to_right_edge),
    ("rank_and_name_markers", dict(modes=only_screen(3), Rank="@R", Name="@"), 3, roster),
    ("security_300_characters", dict(modes=only_screen(11), Security=LONG_TEXT), 11,
     security_location_across_screen),
    ("security_at_r", dict(modes=only_screen(11), Security="@R"), 11, security_location_blank),
    ("security_at", dict(modes=only_screen(11), Security="@"), 11, security_page),
    ("security_high_ansi", dict(modes=only_screen(11), Security=HIGH_ANSI), 11, security_page),
]


def plays_and_ends_on_key(values, screen, check):
    values = dict(values)
    with PlaySession(managed_windows=False) as s:
        s.write_win_ini(saver_profile(values.pop("modes"), **values))
        start_saver(s, "/s")
        wait_for_screen(s, screen)
        judged = 0

        def judge(shot):
            nonlocal judged
            judged += 1 if check(shot) else 0

        watch(s, WATCH_SECONDS, judge, lambda: judged >= JUDGED_SHOTS, f"screen-{screen}")
        expect(judged, f"in {WATCH_SECONDS} s no screenshot showed screen {screen}'s whole page")
        pressed = time.time()
        s.key("a")
        expect(s.wait_exit(EXIT_LIMIT + 10), f"the saver still runs {EXIT_LIMIT + 10:.0f} s after a key")
        took = time.time() - pressed
        expect(s.exited_ok(), f"the saver ended with exit code {s.returncode}")
        print(f"screen {screen} played; the saver ended {took:.2f} s after a key")
        expect(took <= EXIT_LIMIT, f"the saver took {took:.2f} s to end after a key")


for name, values, screen, check in ROWS:
    scenario.add(name, plays_and_ends_on_key, values, screen, check)

if __name__ == "__main__":
    scenario.main()
