#!/usr/bin/python3
"""Writes the Scoop manifest of the release's Windows zip to OUT.json: its
address and hash, then the saver of the machine's word size kept as
OrvaneKestrune.scr (x64\\ on 64-bit Windows, the 32-bit saver on 32-bit
Windows), beside README.txt and LICENSE.txt.

    scoop-manifest.py VERSION ZIP ZIP_URL OUT.json
"""

import json
import sys

import package_info as info

SAVER = "OrvaneKestrune.scr"
KEEP_64_BIT = [f'Move-Item -Force "$dir\\x64\\{SAVER}" "$dir\\{SAVER}"', 'Remove-Item -Recurse "$dir\\x64"']
KEEP_32_BIT = ['Remove-Item -Recurse "$dir\\x64"']


def manifest(version, zip_sha256, zip_url):
    return {
        "version": version,
        "description": info.SHORT_DESCRIPTION,
        "homepage": info.HOMEPAGE,
        "license": info.LICENSE,
        "url": zip_url,
        "hash": zip_sha256,
        "architecture": {
            "64bit": {"post_install": KEEP_64_BIT},
            "32bit": {"post_install": KEEP_32_BIT},
        },
        "notes": [
            f"To use the screen saver, right-click $dir\\{SAVER} and choose Install,",
            "or choose it in Screen Saver settings after running:",
            f'rundll32.exe desktop.cpl,InstallScreenSaver "$dir\\{SAVER}"',
        ],
    }


def main(version, zip_path, zip_url, out):
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        json.dump(manifest(version, info.sha256(zip_path), zip_url), f, indent=4, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
