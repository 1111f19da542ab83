#!/usr/bin/python3
"""Writes the Windows zip the same way every time: the entries in the order
given, each with the commit's time (SOURCE_DATE_EPOCH), plain file attributes
and no extra fields.

    windows-zip.py OUT.zip NAME=FILE [NAME=FILE ...]
"""

import os
import sys
import time
import zipfile

ZIP_EARLIEST = (1980, 1, 1, 0, 0, 0)


def commit_time():
    epoch = os.environ.get("SOURCE_DATE_EPOCH")
    if epoch is None:
        sys.exit("SOURCE_DATE_EPOCH is not set (the commit's time, in seconds)")
    return max(time.gmtime(int(epoch))[:6], ZIP_EARLIEST)


def entry(name, date_time):
    info = zipfile.ZipInfo(name, date_time)
    info.compress_type = zipfile.ZIP_DEFLATED
    info.create_system = 0  # MS-DOS: attributes in the low byte only
    info.external_attr = 0
    return info


def main(target, members):
    date_time = commit_time()
    with zipfile.ZipFile(target, "w") as archive:
        for member in members:
            name, _, path = member.partition("=")
            with open(path, "rb") as f:
                archive.writestr(entry(name, date_time), f.read(), compresslevel=9)


if __name__ == "__main__":
    if len(sys.argv) < 3 or any("=" not in m for m in sys.argv[2:]):
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2:])
