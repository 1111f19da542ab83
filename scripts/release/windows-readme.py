#!/usr/bin/python3
"""Writes README.txt for the Windows zip: the README's title and opening
paragraph, then every section whose heading names Windows, with CRLF line ends.

    windows-readme.py README.md README.txt
"""

import re
import sys

HEADING = re.compile(r"^(#+)\s+(.*)$")


def opening(lines):
    """The title and the paragraphs before the first section."""
    kept = []
    for line in lines:
        if HEADING.match(line) and kept:
            break
        kept.append(line)
    return kept


def windows_sections(lines):
    """Each section whose heading names Windows, up to the next heading of its level or above."""
    kept, level = [], None
    for line in lines:
        heading = HEADING.match(line)
        if heading:
            depth = len(heading.group(1))
            if level is not None and depth <= level:
                level = None
            if level is None and re.search(r"\bWindows\b", heading.group(2)):
                level = depth
        if level is not None:
            kept.append(line)
    return kept


def main(source, target):
    with open(source, encoding="utf-8") as f:
        lines = f.read().splitlines()
    sections = windows_sections(lines)
    if not sections:
        sys.exit(f"{source} has no section whose heading names Windows")
    text = "\n".join(opening(lines)).rstrip() + "\n\n" + "\n".join(sections).rstrip() + "\n"
    with open(target, "w", encoding="utf-8", newline="\r\n") as f:
        f.write(text)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
