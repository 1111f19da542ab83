#!/usr/bin/python3
"""The project's version (project() in CMakeLists.txt) is the one that the
README's download section, the latest CHANGELOG.md entry and the latest
debian/changelog entry name: a release never ships a README that offers the
files of another version.

    versions.py SOURCE_DIR
"""

import re
import sys

FILE_NAME_VERSION = re.compile(r"(?:OrvaneKestrune-|orvane-kestrune[_-])(\d+\.\d+\.\d+)")


def read(root, name):
    with open(f"{root}/{name}", encoding="utf-8") as f:
        return f.read()


def section(markdown, heading):
    """The text under the level-2 heading, up to the next one."""
    match = re.search(rf"^## {re.escape(heading)}\n(.*?)(?=^## )", markdown, re.M | re.S)
    return match.group(1) if match else ""


def problems(root):
    version = re.search(r"^project\(OrvaneKestrune VERSION (\d+\.\d+\.\d+)", read(root, "CMakeLists.txt"), re.M).group(1)
    downloads = section(read(root, "README.md"), "Download and install")
    if f"Release {version} comes as these files" not in downloads:
        yield f"README.md: the download section does not offer release {version}"
    for other in sorted(set(FILE_NAME_VERSION.findall(downloads)) - {version}):
        yield f"README.md: the download section names files of {other}"
    latest = re.search(r"^## (\S+)", read(root, "CHANGELOG.md"), re.M)
    if not latest or latest.group(1) != version:
        yield f"CHANGELOG.md: the latest entry is {latest and latest.group(1)}, not {version}"
    debian = re.match(r"orvane-kestrune \(([^)]+)\)", read(root, "debian/changelog"))
    if not debian or debian.group(1) != f"{version}-1":
        yield f"debian/changelog: the latest entry is {debian and debian.group(1)}, not {version}-1"


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    found = list(problems(sys.argv[1]))
    for problem in found:
        print(f"FAIL: {problem}")
    if found:
        sys.exit(1)
    print("README.md, CHANGELOG.md and debian/changelog name the project's version")
