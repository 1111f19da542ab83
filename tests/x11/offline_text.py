"""The location of the offline screen in other scripts, on a Linux host,
against the same text drawn from its code points by the cairo drawing."""

import subprocess

# Invented words in Polish, Greek, Cyrillic and Armenian letters, with the
# blanks the location takes between words. Liberation Sans has no Armenian:
# those letters come from the fallback face (DejaVu Sans Bold).
LOCATION = "ŁĄŻ  ŚĘĆ  ΞΨΩ  ДЖЩЯ  ՍՈԶ"


def expected_picture(helper, width, height, text=LOCATION):
    """Grey levels, one byte a pixel, of the offline picture drawn by the
    helper from the text's code points."""
    codes = [format(ord(c), "x") for c in text]
    data = subprocess.run([helper, str(width), str(height), *codes], capture_output=True, check=True,
                          timeout=60).stdout
    header_end = 0
    for _ in range(3):  # "P5", "W H", "255"
        header_end = data.index(b"\n", header_end) + 1
    return data[header_end:]


def mismatches(rgb, grey):
    """Channel values where a picture (RGB bytes) is not the expected black or white."""
    want = bytearray(len(grey) * 3)
    for channel in range(3):
        want[channel::3] = grey
    if bytes(rgb) == bytes(want):
        return 0
    return sum(1 for have, should in zip(rgb, want) if have != should) or abs(len(rgb) - len(want))
