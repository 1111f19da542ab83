#!/usr/bin/python3
"""Boots the 32-bit Wine prefix that the installer's 32-bit scenario copies:
    prepare_prefix_win32.py DIR
Skips (exit code 77) where this machine cannot run 32-bit programs."""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from support import HarnessError  # noqa: E402
from wine import WINE32_LOADER, _loader_runs, prepare_prefix_template  # noqa: E402

SKIPPED = 77


def main(template):
    runs, output = _loader_runs(WINE32_LOADER)
    if not runs:
        print(f"SKIP installer.prefix_template_win32: {WINE32_LOADER} does not run here: {output}")
        return SKIPPED
    try:
        prepare_prefix_template(template, arch="win32")
    except (HarnessError, subprocess.SubprocessError, OSError) as error:
        print(f"FAIL installer.prefix_template_win32: {error}")
        return 1
    print("PASS installer.prefix_template_win32")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
