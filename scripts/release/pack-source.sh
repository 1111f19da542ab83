#!/usr/bin/env bash
# Packs the source folder DIR/NAME into TARBALL the same way every time: the
# names in byte order, every time SOURCE_DATE_EPOCH, owner root, mode 0644 (0755
# for folders and programs), no time or name in the gzip header.
#   SOURCE_DATE_EPOCH=... pack-source.sh DIR NAME TARBALL
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: SOURCE_DATE_EPOCH=... $0 DIR NAME TARBALL" >&2; exit 2; }
: "${SOURCE_DATE_EPOCH:?is the commit time}"
tar -C "$1" --sort=name --format=gnu --mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 --numeric-owner \
    --mode=u=rwX,go=rX -cf - "$2" | gzip -9n >"$3"
