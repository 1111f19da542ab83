#!/usr/bin/python3
"""Screens as they show on the saver's window, one screen chosen through
WIN.INI: the offline picture in pure black and white with the location in its
strip, texts in their colour and only inside their bands, the blinking discs of
the life-functions screen in their corners, and the time of the lunar clock."""

import scenario
from harness import wait_until
from image import BLACK, WHITE
from offline_picture import expect_offline_picture, location_font
from saver_screen import end_with_key, start_saver
from scenario import Failure, expect
from screen_play import (AQUA, DISCS, GRAY, RED, TEXT_PIXELS, PlaySession, band_lit, blanked, colour_histogram,
                         expect_centred_in_bands, expect_only_in_bands, foreign_colours, lit_rows,
                         only_screen, page_bands, rows_outside, saver_profile, spans, wait_for_screen, watch)

SIZES = {"1024x768": (1024, 768), "800x600": (800, 600)}
# States that come and go (blinking, pages replaced) are watched this long.
WATCH_SECONDS = 40


def expect_capitals_in_strip(image):
    """The offline picture with a text of capitals in its strip, as high as the
    location font makes capitals. Returns the text's box."""
    box = expect_offline_picture(image)
    font_height = location_font(image.height)[0]
    expect(0.5 * font_height <= box[3] <= 0.8 * font_height,
           f"capitals {box[3]} px high do not fit a font {font_height} px high")
    return box


def offline_picture(size):
    width, height = SIZES[size]
    with PlaySession(width=width, height=height) as s:
        s.write_win_ini(saver_profile("X", Location="TIDE  GATE"))
        start_saver(s, "/s")
        expect_capitals_in_strip(wait_for_screen(s, 1))
        end_with_key(s)


for size in SIZES:
    scenario.add(f"offline_picture_{size}", offline_picture, size)


@scenario.scenario
def offline_location_sets_the_text():
    """Texts of 1, 2 and 20 characters: the ink grows with the text, about as
    wide as the location font's characters make it."""
    texts = ["I", "AB", "TIDE  GATE  SOUTH  6"]
    font_width = location_font(768)[1]
    widths = []
    with PlaySession() as s:
        for text in texts:
            s.write_win_ini(saver_profile("X", Location=text))
            start_saver(s, "/s")
            _, _, width, _ = expect_capitals_in_strip(wait_for_screen(s, 1, label=f"location-{len(text)}"))
            widths.append(width)
            end_with_key(s)
    print(f"ink widths of {texts}: {widths} px")
    expect(widths == sorted(widths) and len(set(widths)) == len(widths),
           f"the text's ink does not grow with the text: widths {widths} for {texts}")
    long_text = texts[-1]
    expect(0.5 * len(long_text) * font_width <= widths[-1] <= 1.5 * len(long_text) * font_width,
           f"{long_text!r} is {widths[-1]} px wide; {len(long_text)} characters of a font "
           f"{font_width} px wide make about {len(long_text) * font_width}")


def black_sun_bands(size):
    width, height = SIZES[size]
    bands = page_bands(height, 0.12, "T.T.T.T.T")
    if size == "1024x768":
        expect(bands == [(62, 154), (200, 292), (338, 430), (476, 568), (614, 706)],
               f"the bands worked out for 1024 x 768 are {bands}")
    with PlaySession(width=width, height=height) as s:
        s.write_win_ini(saver_profile(only_screen(8)))
        start_saver(s, "/s")
        wait_for_screen(s, 8)
        last = []

        def whole_page():  # the page is drawn once and stays 10 s
            last[:] = [s.screenshot("black-sun")]
            return all(band_lit(last[0], band, WHITE) for band in bands)

        try:
            wait_until(whole_page, 20, "all five lines")
        except TimeoutError:
            dark = [band for band in bands if not band_lit(last[0], band, WHITE)]
            raise Failure(f"screen 8 shows no white text in the bands {dark}") from None
        expect_only_in_bands(last[0], bands, [WHITE], "screen 8")
        expect_centred_in_bands(last[0], bands, "screen 8")
        end_with_key(s)


for size in SIZES:
    scenario.add(f"black_sun_white_in_its_bands_{size}", black_sun_bands, size)


@scenario.scenario
def titanium_aqua_in_its_bands():
    """Four names on every second line of a ten-line page, then the last name
    alone and large; aqua only in those bands."""
    names = page_bands(768, 0.08, "TTTTTTTTTT")[0:8:2]
    large = page_bands(768, 0.25, "T")
    expect(names == [(79, 140), (201, 262), (323, 384), (445, 506)] and large == [(288, 480)],
           f"the bands worked out for 1024 x 768 are {names} and {large}")
    seen = set()

    def check(shot):
        expect_only_in_bands(shot, names + large, [AQUA], "screen 12")
        lit = [band_lit(shot, band, AQUA) for band in names]
        seen.update(f"name {i + 1}" for i, on in enumerate(lit) if on)
        if lit[0]:
            expect_centred_in_bands(shot, names, "screen 12, the list")
        elif band_lit(shot, large[0], AQUA):
            expect_centred_in_bands(shot, large, "screen 12, the last name alone")
            seen.add("the last name alone")

    wanted = {"name 1", "name 2", "name 3", "name 4", "the last name alone"}
    with PlaySession() as s:
        s.write_win_ini(saver_profile(only_screen(12)))
        start_saver(s, "/s")
        wait_for_screen(s, 12)
        watch(s, WATCH_SECONDS, check, lambda: seen >= wanted, "titanium")
        expect(seen >= wanted, f"in {WATCH_SECONDS} s screen 12 never showed {sorted(wanted - seen)}")
        end_with_key(s)


@scenario.scenario
def red_alert_red_then_gray_in_its_band():
    band = page_bands(768, 0.3, "TT")
    expect(band == [(154, 384), (384, 614)], f"the bands worked out for 1024 x 768 are {band}")
    seen = set()

    def check(shot):
        stray = rows_outside(lit_rows(shot), band)
        expect(not stray, f"screen 5: rows {spans(stray)} are lit outside 154-614")
        expect_centred_in_bands(shot, band, "screen 5")
        hist = colour_histogram(shot)
        seen.update(name for name, colour in (("red", RED), ("gray", GRAY)) if hist[colour] >= TEXT_PIXELS)

    with PlaySession() as s:
        s.write_win_ini(saver_profile(only_screen(5)))
        start_saver(s, "/s")
        wait_for_screen(s, 5)
        watch(s, WATCH_SECONDS, check, lambda: seen == {"red", "gray"}, "red-alert")
        expect(seen == {"red", "gray"}, f"in {WATCH_SECONDS} s screen 5 showed only {sorted(seen)}")
        end_with_key(s)


def disc_state(shot, disc):
    """"on" when the disc shows (aqua in the middle, black in the rectangle's
    corners, as a circle has), "off" when nothing aqua is in its rectangle."""
    left, top, right, bottom = disc
    rect = (left, top, right - left, bottom - top)
    if shot.pixel((left + right) // 2, (top + bottom) // 2) == AQUA:
        corners = [shot.pixel(x, y) for x in (left + 1, right - 2) for y in (top + 1, bottom - 2)]
        expect(corners == [BLACK] * 4, f"the disc in {disc} is no circle: its rectangle's corners are {corners}")
        return "on"
    hist = colour_histogram(shot, rect)
    return "off" if set(hist) == {BLACK} else f"partly drawn ({shot.describe(rect)})"


def life_functions_discs(size):
    width, height = SIZES[size]
    discs = DISCS[(width, height)]
    texts = page_bands(height, 0.075, "T.T.T.T")
    if size == "1024x768":
        expect(texts == [(224, 282), (311, 369), (398, 456), (485, 543)],
               f"the bands worked out for 1024 x 768 are {texts}")
    seen = set()

    def check(shot):
        texts_only = blanked(shot, discs)
        expect_only_in_bands(texts_only, texts, [AQUA], "screen 3 outside its discs")
        expect_centred_in_bands(texts_only, texts, "screen 3")
        foreign = foreign_colours(shot, [AQUA])
        expect(not foreign, f"screen 3: colours {foreign} are no shade of aqua")
        states = [disc_state(shot, disc) for disc in discs]
        if all(state == "on" for state in states):
            seen.add("on")
        if all(state == "off" for state in states):
            seen.add("off")

    with PlaySession(width=width, height=height) as s:
        s.write_win_ini(saver_profile(only_screen(3)))
        start_saver(s, "/s")
        wait_for_screen(s, 3)
        watch(s, WATCH_SECONDS, check, lambda: seen == {"on", "off"}, "life-functions")
        missing = {"on", "off"} - seen
        expect(not missing, f"in {WATCH_SECONDS} s the four discs were never all {' or '.join(sorted(missing))}")
        end_with_key(s)


for size in SIZES:
    scenario.add(f"life_functions_discs_blink_in_their_corners_{size}", life_functions_discs, size)


@scenario.scenario
def lunar_time_shows_digits():
    caption = page_bands(768, 0.15, "TTT")[0]
    time_band = page_bands(768, 0.45, "TT")[1]
    expect(caption == (211, 326) and time_band == (384, 730),
           f"the bands worked out for 1024 x 768 are {caption} and {time_band}")
    with PlaySession() as s:
        s.write_win_ini(saver_profile(only_screen(7)))
        start_saver(s, "/s")
        wait_for_screen(s, 7)

        def time_shown():
            image = s.screenshot("lunar-time")
            return image if band_lit(image, time_band, WHITE) else None

        shot = wait_until(time_shown, 20, "the time below the caption")
        expect_only_in_bands(shot, [caption, time_band], [WHITE], "screen 7")
        expect_centred_in_bands(shot, [caption, time_band], "screen 7")
        expect(band_lit(shot, caption, WHITE), "screen 7 shows the time but no caption")
        _, _, ink_width, _ = shot.bbox(WHITE, (0, time_band[0], shot.width, time_band[1] - time_band[0]))
        expect(ink_width > shot.width / 3,
               f"the time is only {ink_width} px wide: five characters 0.45 H high are far wider")
        end_with_key(s)


if __name__ == "__main__":
    scenario.main()
