#!/usr/bin/python3
"""Writes the page's text face: a subset of Liberation Sans Bold (Arial's
advance widths) as WOFF, under a family name of its own, as the font licence
asks of a changed copy.

The subset holds what the pages and the four free texts can show in one
byte of Windows' Western code page: printable ASCII, Latin-1 and the
characters of 0x80..0x9F. A text with other characters draws them in the
browser's own font.

Usage: make_web_font.py LIBERATION_SANS_BOLD.ttf OUTPUT.woff
"""

import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scripts", "wine-prefix"))
from make_metric_fonts import rename_family  # noqa: E402

CP1252_HIGH = bytes(range(0x80, 0xA0)).decode("cp1252", errors="ignore")
CHARACTERS = [*range(0x20, 0x7F), *range(0xA0, 0x100), *map(ord, CP1252_HIGH)]


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    font = TTFont(argv[1], recalcTimestamp=False)
    options = subset.Options()
    options.flavor = "woff"
    options.layout_features = []     # GDI places every advance itself: no kerning, no ligatures
    options.hinting = False
    options.name_IDs = ["*"]         # keep the copyright, trademark and licence notices
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=CHARACTERS)
    subsetter.subset(font)
    rename_family(font)
    font.flavor = "woff"
    font.save(argv[2], reorderTables=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
