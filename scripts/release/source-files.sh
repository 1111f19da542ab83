#!/usr/bin/env bash
# Lists the files of a source tree, one "MODE SHA256 PATH" line each (MODE
# 100755 for a program, 100644 for any other file), in byte order of the
# paths. What a build or git adds (.git, build/, build-release/, dist/,
# __pycache__, *.o) and .release-source itself are left out.
#   scripts/release/source-files.sh DIR
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 DIR" >&2; exit 2; }
cd "$1"
find . \( -path ./.git -o -path ./build -o -path ./build-release -o -path ./dist -o -name __pycache__ \) -prune \
    -o -type f ! -path ./.release-source ! -name '*.o' -printf '%P\n' | LC_ALL=C sort |
while IFS= read -r path; do
    mode=100644
    [ -x "$path" ] && mode=100755
    sum=$(sha256sum <"$path")
    printf '%s %s %s\n' "$mode" "${sum%% *}" "$path"
done
