"""Draws every page of the twelve text screens at 1024 x 768 on the browser
host (the page dump in Chromium) and on the Linux hack's cairo drawing, and
compares each band both ways, with the tolerance the Windows and Linux hosts
keep (tests/cross-host/compare_hosts.py): the rows with ink within 2 pixels,
the ink's width within 2% of either host's. Prints the table; fails when a
band differs by more or is drawn by one host only."""

import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cross-host"))
from compare_hosts import compare, parse, print_table  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True, help="band-dump.html")
    parser.add_argument("--cairo", required=True, help="the x11 preset's cross-host/render_pages_cairo")
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    if not os.path.exists(args.cairo):
        print(f"SKIPPED: no {args.cairo}: build the x11 preset first "
              "(cmake --preset x11 && cmake --build --preset x11 -j2)")
        return 0
    os.makedirs(args.work, exist_ok=True)
    cairo = subprocess.run([args.cairo], capture_output=True, text=True, check=True, timeout=300).stdout
    web = subprocess.run(["node", os.path.join(os.path.dirname(os.path.abspath(__file__)), "band_dump", "dump.js"),
                          args.page], capture_output=True, text=True, check=True, timeout=300).stdout
    linux, browser = parse(cairo), parse(web)
    faults = 0
    with open(os.path.join(args.work, "report.txt"), "w") as report:
        for title, first, second in (("Linux (as 'win') against the browser (as 'linux')", linux, browser),
                                     ("the browser (as 'win') against Linux (as 'linux')", browser, linux)):
            rows, differing = compare(first, second)
            faults += differing
            for out in (sys.stdout, report):
                out.write(f"== {title}\n")
                print_table(rows, out)
                out.write(f"{len(rows)} bands, {differing} beyond the tolerance\n")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
