#!/usr/bin/env python3
"""Draws the program icon from its table of shapes in src/core/program_icon.h
(a small monitor showing an aqua read-out and a red alert light).

make_icon.py OUTPUT.ico    writes the Windows icon: 16 x 16 and 32 x 32 in
                           16 colours, 48 x 48 in true colour
make_icon.py --theme DIR   writes the freedesktop hicolor theme's icons under
                           DIR: SIZExSIZE/apps/NAME.png and scalable/apps/NAME.svg
"""
import os
import re
import struct
import sys
import zlib

# The 16 colours of the standard Windows palette, as (r, g, b).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "core")


def read_shapes(folder=SOURCE):
    """The icon's grid and its shapes from the core's program_icon.h: (grid,
    [((left, top, right, bottom), palette index)]), each colour's name looked up
    in colors.h."""
    with open(os.path.join(folder, "colors.h"), encoding="ascii") as header:
        colours = {name: (int(r), int(g), int(b)) for name, r, g, b in
                   re.findall(r"constexpr TColor (cl\w+) = RGBColor\((\d+), (\d+), (\d+)\);", header.read())}
    with open(os.path.join(folder, "program_icon.h"), encoding="ascii") as header:
        text = header.read()
    grid = int(re.search(r"constexpr int IconGrid = (\d+);", text).group(1))
    table = text.split("ProgramIcon[] = {", 1)[1].split("};", 1)[0]
    shapes = [(tuple(int(n) for n in edges), PALETTE.index(colours[name])) for *edges, name in
              re.findall(r"\{\{(\d+), (\d+), (\d+), (\d+)\}, (cl\w+)\}", table)]
    if len(shapes) != len([line for line in table.splitlines() if line.strip().startswith("{")]):
        raise ValueError("program_icon.h holds a shape that is not in the form {{l, t, r, b}, clName}")
    return grid, shapes


GRID, SHAPES = read_shapes()
THEME_NAME = "orvane-kestrune"
THEME_SIZES = [16, 22, 24, 32, 48, 64, 128, 256]


def colour_at(size, x, y):
    """The palette index at pixel (x, y) of a size x size icon, or None if clear."""
    gx = (x + 0.5) * GRID / size
    gy = (y + 0.5) * GRID / size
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


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(size):
    """A size x size RGBA PNG of the icon, clear where no shape lies."""
    rows = []
    for y in range(size):
        row = bytearray(b"\0")  # filter type: none
        for x in range(size):
            index = colour_at(size, x, y)
            row += bytes(PALETTE[index]) + b"\xff" if index is not None else b"\0\0\0\0"
        rows.append(bytes(row))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header)
            + png_chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + png_chunk(b"IEND", b""))


def svg():
    """The icon as an SVG picture of its rectangles on the grid."""
    rects = "".join(
        f'<rect x="{left}" y="{top}" width="{right - left}" height="{bottom - top}" '
        f'fill="#{"%02x%02x%02x" % PALETTE[colour]}"/>\n'
        for (left, top, right, bottom), colour in SHAPES)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{GRID}" height="{GRID}" '
            f'viewBox="0 0 {GRID} {GRID}" shape-rendering="crispEdges">\n{rects}</svg>\n')


def write_theme(folder):
    for size in THEME_SIZES:
        write_file(os.path.join(folder, f"{size}x{size}", "apps", THEME_NAME + ".png"), png(size))
    write_file(os.path.join(folder, "scalable", "apps", THEME_NAME + ".svg"), svg().encode("ascii"))


def write_file(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


if __name__ == "__main__":
    if sys.argv[1:2] == ["--theme"]:
        write_theme(sys.argv[2])
    else:
        write_icon(sys.argv[1])
