#!/usr/bin/python3
"""Writes copies of Liberation Sans that carry Arial's average character width.

Liberation Sans has Arial's advance widths, but its OS/2 xAvgCharWidth is the
plain mean of all its glyphs (1187 regular, 1248 bold), where Arial's follows
the older weighted rule of OS/2 versions 0 to 2: the widths of the lower-case
letters and the space, weighted by how often they occur in English text. GDI
stretches a font made with a non-zero lfWidth by lfWidth / tmAveCharWidth, and
tmAveCharWidth comes from that field, so with Liberation's own figure every
stretched line comes out narrower than Windows draws it.

The copies get a family name of their own: Liberation's licence keeps its
name for unmodified copies.

Usage: make_metric_fonts.py SOURCE_DIR TARGET_DIR
  SOURCE_DIR holds LiberationSans-Regular.ttf and LiberationSans-Bold.ttf;
  TARGET_DIR receives OrvaneSans-Regular.ttf and OrvaneSans-Bold.ttf.
"""

import os
import sys

from fontTools.ttLib import TTFont

FAMILY = "Orvane Sans"
POSTSCRIPT_FAMILY = "OrvaneSans"
STYLES = ("Regular", "Bold")

# Weights per 1000 of the lower-case letters and the space, as the OS/2 table's
# description gives them for versions 0 to 2 of xAvgCharWidth.
AVERAGE_WIDTH_WEIGHTS = {
    "a": 64, "b": 14, "c": 27, "d": 35, "e": 100, "f": 20, "g": 14, "h": 42, "i": 63,
    "j": 3, "k": 6, "l": 35, "m": 20, "n": 56, "o": 56, "p": 17, "q": 4, "r": 49,
    "s": 56, "t": 71, "u": 31, "v": 10, "w": 18, "x": 3, "y": 18, "z": 2, " ": 166,
}

# Name records that carry a family, full, unique or PostScript name; the
# copyright, trademark and licence notices (IDs 0, 7, 13, 14) stay as they are.
RENAMED_NAME_IDS = (1, 3, 4, 6, 16, 17, 18, 20, 21, 22)


def weighted_average_width(font):
    """The weighted mean advance width, in font units, of the weighted characters."""
    cmap = font.getBestCmap()
    metrics = font["hmtx"]
    total = 0
    for character, weight in AVERAGE_WIDTH_WEIGHTS.items():
        glyph = cmap.get(ord(character))
        if glyph is None:
            raise ValueError(f"the font has no glyph for {character!r}")
        total += metrics[glyph][0] * weight
    return round(total / 1000)


def rename_family(font):
    for record in font["name"].names:
        if record.nameID not in RENAMED_NAME_IDS:
            continue
        text = record.toUnicode()
        renamed = text.replace("Liberation Sans", FAMILY).replace("LiberationSans", POSTSCRIPT_FAMILY)
        if "Liberation" in renamed:
            raise ValueError(f"name record {record.nameID} still names Liberation: {renamed!r}")
        record.string = renamed


def make_metric_font(source, target):
    """Writes source's copy to target and returns its new xAvgCharWidth."""
    font = TTFont(source)
    average = weighted_average_width(font)
    font["OS/2"].xAvgCharWidth = average
    rename_family(font)
    font.save(target)
    return average


def main(argv):
    if len(argv) != 3:
        print("usage: make_metric_fonts.py SOURCE_DIR TARGET_DIR", file=sys.stderr)
        return 2
    source_dir, target_dir = argv[1], argv[2]
    os.makedirs(target_dir, exist_ok=True)
    for style in STYLES:
        source = os.path.join(source_dir, f"LiberationSans-{style}.ttf")
        target = os.path.join(target_dir, f"{POSTSCRIPT_FAMILY}-{style}.ttf")
        try:
            average = make_metric_font(source, target)
        except (OSError, ValueError) as error:
            print(f"cannot make {target} from {source}: {error}", file=sys.stderr)
            return 1
        print(f"{target}: xAvgCharWidth {average}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
