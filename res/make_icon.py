#!/usr/bin/env python3
"""Draws the program icon: a small monitor showing an aqua read-out and a red
alert light. Writes a .ico with 16 x 16 and 32 x 32 in 16 colours and
48 x 48 in true colour. Usage: make_icon.py OUTPUT.ico"""
import struct
import sys

# The 16 colours of the standard Windows palette, as (r, g, b).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, TEAL, SILVER, GRAY, RED, AQUA, WHITE = 0, 6, 7, 8, 9, 14, 15

# The design on a 32 x 32 grid: filled rectangles (left, top, right, bottom),
# right and bottom excluded, painted in order.
SHAPES = [
    ((1, 3, 31, 25), GRAY),     # bezel edge
    ((2, 4, 30, 24), SILVER),   # bezel
    ((4, 6, 28, 22), BLACK),    # screen
    ((6, 9, 26, 11), AQUA),     # read-out lines
    ((8, 13, 24, 15), AQUA),
    ((10, 17, 22, 19), AQUA),
    ((24, 7, 27, 8), RED),      # alert light
    ((13, 25, 19, 28), GRAY),   # stand
    ((8, 28, 24, 30), SILVER),  # foot
    ((8, 29, 24, 30), GRAY),
]


def colour_at(size, x, y):
    """The palette index at pixel (x, y) of a size x size icon, or None if clear."""
    gx = (x + 0.5) * 32 / size
    gy = (y + 0.5) * 32 / size
    found = None
    for (left, top, right, bottom), colour in SHAPES:
        if left <= gx < right and top <= gy < bottom:
            found = colour
    return found


def row_bytes(bits_per_row):
    return (bits_per_row + 31) // 32 * 4


def mask_rows(size):
    rows = []
    for y in reversed(range(size)):
        bits = [0 if colour_at(size, x, y) is not None else 1 for x in range(size)]
        row = bytearray(row_bytes(size))
        for x, bit in enumerate(bits):
            row[x // 8] |= bit << (7 - x % 8)
        rows.append(bytes(row))
    return b"".join(rows)


def image_4bpp(size):
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in PALETTE)
    rows = []
    for y in reversed(range(size)):
        row = bytearray(row_bytes(size * 4))
        for x in range(size):
            index = colour_at(size, x, y) or 0
            row[x // 2] |= index << (4 if x % 2 == 0 else 0)
        rows.append(bytes(row))
    return header + palette + b"".join(rows) + mask_rows(size), 16, 4


def image_32bpp(size):
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    rows = []
    for y in reversed(range(size)):
        for x in range(size):
            index = colour_at(size, x, y)
            r, g, b = PALETTE[index] if index is not None else (0, 0, 0)
            rows.append(struct.pack("BBBB", b, g, r, 0 if index is None else 255))
    return header + b"".join(rows) + mask_rows(size), 0, 32


def write_icon(path):
    images = [(16,) + image_4bpp(16), (32,) + image_4bpp(32), (48,) + image_32bpp(48)]
    offset = 6 + 16 * len(images)
    directory = struct.pack("<HHH", 0, 1, len(images))
    data = b""
    for size, payload, colours, bpp in images:
        directory += struct.pack("<BBBBHHII", size, size, colours, 0, 1, bpp, len(payload), offset + len(data))
        data += payload
    with open(path, "wb") as out:
        out.write(directory + data)


if __name__ == "__main__":
    write_icon(sys.argv[1])
