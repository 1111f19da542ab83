"""Draws every page of the twelve text screens at 1024 x 768 with the cairo
drawing built for arm64 (under qemu) and for amd64, and compares each band
with the cross-host tolerance (tests/cross-host/compare_hosts.py). Prints the
table and how many pixels differ on a few whole pages; fails when a band
differs by more than the tolerance.

    compare_with_amd64.py --arm64 PROGRAM --amd64 PROGRAM --qemu QEMU --qemu-root DIR --work DIR
"""

import argparse
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [os.path.join(HERE, "..", folder) for folder in ("cross-host", "wayland", "x11-package")]
from compare_hosts import EXTENT_SLACK, ROW_SLACK, compare, parse, print_table  # noqa: E402
from sway_session import read_ppm  # noqa: E402

# Pages kept as pictures on both machines and compared pixel by pixel.
PICTURED = [("2", "4"), ("5", "1"), ("9", "1"), ("12", "2")]


def dump(command, work, machine):
    pictures = {page: os.path.join(work, f"page-{'-'.join(page)}-{machine}.ppm") for page in PICTURED}
    arguments = [argument for page, path in pictures.items() for argument in ("--picture", *page, path)]
    text = subprocess.run(command + arguments, capture_output=True, text=True, check=True, timeout=600).stdout
    return text, pictures


def differing_pixels(a, b):
    wa, ha, pa = read_ppm(a)
    wb, hb, pb = read_ppm(b)
    if (wa, ha) != (wb, hb):
        return wa * ha
    return sum(pa[i:i + 3] != pb[i:i + 3] for i in range(0, len(pa), 3))


def main():
    parser = argparse.ArgumentParser()
    for name in ("--arm64", "--amd64", "--qemu", "--qemu-root", "--work"):
        parser.add_argument(name, required=True)
    args = parser.parse_args()
    if not os.path.exists(args.amd64):
        print(f"SKIPPED: no {args.amd64}: build the x11 preset first")
        return 0
    os.makedirs(args.work, exist_ok=True)
    amd64, amd64_pictures = dump([args.amd64], args.work, "amd64")
    arm64, arm64_pictures = dump([args.qemu, "-L", args.qemu_root, args.arm64], args.work, "arm64")

    rows, faults = compare(parse(amd64), parse(arm64))
    identical = sum(1 for _, a, b, _ in rows if a is not None and a == b)
    with open(os.path.join(args.work, "report.txt"), "w") as report:
        for out in (sys.stdout, report):
            print_table(rows, out)  # "win" is amd64, "linux" arm64 here
            out.write(f"{len(rows)} bands, {identical} the same to the pixel, {faults} beyond {ROW_SLACK} px "
                      f"of rows or {EXTENT_SLACK:.0%} of extent (columns: win = amd64, linux = arm64)\n")
            for page in PICTURED:
                count = differing_pixels(amd64_pictures[page], arm64_pictures[page])
                out.write(f"screen {page[0]} page {page[1]}: {count} of 786432 pixels differ\n")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
