"""What the Windows package managers' manifests say about the program."""

import hashlib

IDENTIFIER = "OrvaneKestrune.OrvaneKestrune"  # winget: Publisher.Package
SCOOP_NAME = "orvane-kestrune"
NAME = "Orvane Kestrune"
PUBLISHER = "The Orvane Kestrune team"
HOMEPAGE = "https://orvane-kestrune.invalid/"
LICENSE = "MIT"
SHORT_DESCRIPTION = "A screen saver of black full-screen read-outs in large bold capitals, in the style of a moon base's computer displays"
DESCRIPTION = ("Blinking alerts, analyses that build up line by line, a counter, a clock and an offline test picture, "
               "in large bold capitals on a black screen. Setup installs the saver that matches Windows (64-bit or "
               "32-bit), just for the user or for everyone, and chooses it as the screen saver.")
TAGS = ["screensaver", "screen-saver", "scr"]
# The Uninstall entry's key that Setup writes (installer/OrvaneKestrune.nsi).
PRODUCT_CODE = "OrvaneKestrune"


def copyright_line(license_path):
    """The "Copyright (c) ..." line of the licence file."""
    with open(license_path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("Copyright"):
                return line.strip()
    raise SystemExit(f"{license_path} has no Copyright line")


def sha256(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()
