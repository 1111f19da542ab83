"""The offline picture as it must look: the emblem's 15 polygons scaled over the
whole screen, the white strip across its middle and the location text in it.

Pixels near a polygon edge may go either way (the platform's polygon filling),
so the picture is compared only at sample points well inside a polygon or
well away from all of them.
"""

from image import BLACK, WHITE
from scenario import expect
from screen_play import colour_histogram

# Logical units: x from -7874 (left edge) to 7874 (right edge), y from 5906 (top
# edge) down to -5905 (bottom edge). Polygons in drawing order, each over the
# ones before it, on white; filled even-odd.
EMBLEM = [
    (BLACK, [(-2362, -984), (0, -4330), (2362, -984), (3543, -984), (0, -5511), (-3543, -984)]),
    (BLACK, [(-4724, -984), (0, -5905), (4724, -984), (5906, -984), (443, -5905), (-394, -5905),
             (-5905, -984)]),
    (BLACK, [(-7874, -984), (-1083, -5905), (-7874, -5905)]),
    (BLACK, [(7874, -984), (1132, -5905), (7874, -5905)]),
    (BLACK, [(-2362, -1771), (-1575, -2559), (1575, -2559), (2362, -1771)]),
    (WHITE, [(2756, -2558), (3543, -1771), (5512, -1771), (4724, -2558)]),
    (WHITE, [(-5512, -1771), (-4724, -2558), (-2756, -2558), (-3543, -1771)]),
    (BLACK, [(-7874, 5906), (7874, 5906), (7874, 985), (-7874, 985)]),
    (WHITE, [(-2362, 985), (0, 4331), (2362, 985), (3543, 985), (0, 5512), (-3543, 985)]),
    (WHITE, [(-4724, 985), (0, 5906), (4724, 985), (5906, 985), (443, 5906), (-394, 5906), (-5905, 985)]),
    (WHITE, [(-7874, 985), (-1083, 5906), (-7874, 5906)]),
    (WHITE, [(7874, 985), (1132, 5906), (7874, 5906)]),
    (WHITE, [(-2362, 1772), (-1575, 2560), (1575, 2560), (2362, 1772)]),
    (BLACK, [(2756, 2559), (3543, 1772), (5512, 1772), (4724, 2559)]),
    (BLACK, [(-5512, 1772), (-4724, 2559), (-2756, 2559), (-3543, 1772)]),
]
STRIP_LOGICAL = (985, -984)  # the white strip between the two halves, top and bottom
EDGE_MARGIN = 3              # pixels: closer than this to an edge, a sample is not judged
# How far a text's ink may stand from the centre of the screen: the letters'
# side bearings differ a little between the first and the last letter.
CENTRE_SLACK = 4


def to_screen(point, width, height):
    x, y = point
    return (x + 7874) * width / 15748, (5906 - y) * height / 11811


def strip_rows(height):
    """(top, bottom) rows of the white strip, shrunk to whole rows inside it."""
    top = to_screen((0, STRIP_LOGICAL[0]), 1, height)[1]
    bottom = to_screen((0, STRIP_LOGICAL[1]), 1, height)[1]
    return int(top) + 1, int(bottom)


def location_font(height):
    """(height, width) of the location font, in pixels: 0.13 H and 0.37 of that."""
    font_height = round(height * 0.13)
    return font_height, round(font_height * 0.37)


def text_rows(height):
    """The rows of the location text's cell: 0.13 H high, centred on H / 2."""
    font_height = location_font(height)[0]
    top = (height - font_height) / 2
    return int(top), int(top + font_height + 0.999)


def _inside(point, polygon):
    x, y = point
    inside = False
    for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return inside


def _near_edge(point, polygon, margin):
    px, py = point
    for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]):
        if not (min(x1, x2) - margin <= px <= max(x1, x2) + margin
                and min(y1, y2) - margin <= py <= max(y1, y2) + margin):
            continue
        dx, dy = x2 - x1, y2 - y1
        length2 = dx * dx + dy * dy
        t = max(0.0, min(1.0, ((px - x1) * dx + (py - y1) * dy) / length2)) if length2 else 0.0
        ex, ey = x1 + t * dx - px, y1 + t * dy - py
        if ex * ex + ey * ey < margin * margin:
            return True
    return False


def emblem_mismatches(image, skip_region, step=7, limit=10):
    """Sample points where the screenshot's colour is not the emblem's: a list of
    ((x, y), expected, seen). Points near a polygon edge, near the screen's
    border or inside skip_region (x, y, w, h: the location text) are not judged."""
    width, height = image.width, image.height
    polygons = [(fill, [to_screen(p, width, height) for p in points]) for fill, points in EMBLEM]
    sx, sy, sw, sh = skip_region or (0, 0, 0, 0)
    mismatches = []
    for y in range(EDGE_MARGIN, height - EDGE_MARGIN, step):
        for x in range(EDGE_MARGIN, width - EDGE_MARGIN, step):
            if sx - EDGE_MARGIN <= x < sx + sw + EDGE_MARGIN and sy - EDGE_MARGIN <= y < sy + sh + EDGE_MARGIN:
                continue
            centre = (x + 0.5, y + 0.5)
            if any(_near_edge(centre, polygon, EDGE_MARGIN) for _, polygon in polygons):
                continue
            expected = WHITE
            for fill, polygon in polygons:
                if _inside(centre, polygon):
                    expected = fill
            seen = image.pixel(x, y)
            if seen != expected:
                mismatches.append(((x, y), expected, seen))
                if len(mismatches) >= limit:
                    return mismatches
    return mismatches


def expect_offline_picture(image, text_expected=True, centred=True):
    """Pure black and white, the emblem where it belongs and, when a text is
    expected, its ink in the text's cell, centred (a text cut off by the screen's
    edges need not look centred). Returns the ink's box in the strip (None when
    there is none)."""
    width, height = image.width, image.height
    colours = set(colour_histogram(image))
    expect(colours <= {BLACK, WHITE}, f"the offline picture has colours other than black and white: "
                                      f"{sorted(colours - {BLACK, WHITE})[:5]}")
    top, bottom = strip_rows(height)
    box = image.bbox(BLACK, (0, top + 2, width, bottom - top - 4))
    mismatches = emblem_mismatches(image, box)
    expect(not mismatches, f"the emblem differs at (x, y), expected, seen: {mismatches}")
    if not text_expected:
        return box
    expect(box is not None, f"no black text in the white strip (rows {top}-{bottom})")
    x, y, w, h = box
    text_top, text_bottom = text_rows(height)
    expect(text_top - 2 <= y and y + h <= text_bottom + 2,
           f"the location text covers rows {y}-{y + h - 1}, outside its cell {text_top}-{text_bottom - 1}")
    expect(not centred or abs((x + w / 2) - width / 2) <= CENTRE_SLACK,
           f"the location text spans x {x}-{x + w - 1}; its centre is not the screen's, {width / 2}")
    return box
