#!/usr/bin/env bash
# Writes the release's build information, in the spirit of Debian's
# .buildinfo: what was built, from which commit, its files' checksums, and
# the version of every tool and package in toolchain.txt. It names no date,
# host or folder, so that a rebuild on the same system gives the same file,
# and a rebuild elsewhere shows which tools differ.
#   buildinfo.sh VERSION COMMIT SIGNATURE DIST FILE...   (SOURCE_DATE_EPOCH set)
set -euo pipefail
[ $# -ge 5 ] || { echo "usage: $0 VERSION COMMIT SIGNATURE DIST FILE..." >&2; exit 2; }
version=$1 commit=$2 signature=$3 dist=$4
shift 4
: "${SOURCE_DATE_EPOCH:?is the commit time}"
toolchain=$(dirname "$0")/toolchain.txt

package_version() {  # package_version PACKAGE: "PACKAGE (= VERSION)", or fails
    dpkg-query -W -f='${Package} (= ${Version})' "$1" 2>/dev/null || { echo "buildinfo.sh: $1 is not installed" >&2; return 1; }
}

command_origin() {  # command_origin NAME: "NAME: /real/path, PACKAGE (= VERSION)"
    local path owner
    path=$(command -v "$1") || { echo "buildinfo.sh: $1 is not on PATH" >&2; return 1; }
    path=$(readlink -f "$path")
    # /bin and /usr/bin are one folder; dpkg knows some programs by the first.
    if owner=$(dpkg-query -S "$path" 2>/dev/null || dpkg-query -S "${path#/usr}" 2>/dev/null); then
        echo "$1: $path, $(package_version "${owner%%:*}")"
    else
        echo "$1: $path, from no Debian package: $("$path" --version 2>&1 | head -n 1)"
    fi
}

echo "Format: 1.0"
echo "Source: orvane-kestrune"
echo "Version: $version"
echo "Commit: $commit"
echo "Source-Date-Epoch: $SOURCE_DATE_EPOCH"
echo "Signature: $signature"
echo "Build-Architecture: $(dpkg --print-architecture)"
echo "Build-Origin: $(. /etc/os-release && echo "$PRETTY_NAME")"
echo "Checksums-Sha256:"
for file in "$@"; do
    echo " $(sha256sum <"$dist/$file" | cut -d' ' -f1) $(stat -c %s "$dist/$file") $file"
done
echo "Build-Tools:"
while read -r kind name; do
    [ "$kind" = command ] && echo " $(command_origin "$name")"
done <"$toolchain"
echo "Installed-Build-Depends:"
while read -r kind name; do
    [ "$kind" = package ] && echo " $(package_version "$name")"
done <"$toolchain"
