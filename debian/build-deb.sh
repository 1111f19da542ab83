#!/usr/bin/env bash
# Builds the Debian package of the Linux hack into OUTDIR, from a copy of the
# source tree: dpkg-buildpackage writes into the folder above the source, so
# the tree itself stays as it was.
#
# Usage: debian/build-deb.sh OUTDIR [--arch arm64|armhf]   (from the source root, or anywhere)
# --arch cross-builds the package for that architecture with Debian's cross
# toolchain (crossbuild-essential-ARCH and the :ARCH development packages).
# SOURCE_DATE_EPOCH from the environment sets every timestamp; without it,
# dpkg-buildpackage takes the date of the latest debian/changelog entry.
set -euo pipefail

usage() { echo "usage: $0 OUTDIR [--arch arm64|armhf]" >&2; exit 2; }
host_arch=$(dpkg --print-architecture)
case $# in
    1) ;;
    3) [ "$2" = --arch ] || usage
       case $3 in arm64|armhf) host_arch=$3 ;; *) usage ;; esac ;;
    *) usage ;;
esac
source_root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
outdir=$(cd "$1" && pwd)

# dpkg-buildflags maps the build folder out of the program (-ffile-prefix-map)
# only when the folder's path has no blank; a TMPDIR with one gives way to /tmp.
tmp=${TMPDIR:-/tmp}
case $tmp in *[[:space:]]*) tmp=/tmp ;; esac
work=$(mktemp -d "$tmp/orvane-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM
version=$(dpkg-parsechangelog -l "$source_root/debian/changelog" -S Version)
tree="$work/orvane-kestrune-${version%-*}"
mkdir "$tree"
tar -C "$source_root" --exclude=./.git --exclude=./build --exclude=./build-release --exclude=./dist -cf - . | tar -C "$tree" -xf -

# The package is the same whoever builds it: dpkg-buildpackage sees none of
# the caller's Debian build options (DEB_BUILD_OPTIONS, DEB_*FLAGS_SET/APPEND,
# DEB_BUILD_PROFILES, a buildflags.conf in their home), compilers or flags.
# No -dbgsym package: the release ships one .deb per architecture.
# Cross-building, debhelper names the target's compilers itself: a CC or CXX
# here would build for the wrong machine.
mkdir "$work/home"
build_env=(PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="$work/home" LC_ALL=C.UTF-8 TZ=UTC
           DEB_BUILD_OPTIONS="parallel=2 noautodbgsym")
builder=(dpkg-buildpackage --build=binary --no-sign)
if [ "$host_arch" = "$(dpkg --print-architecture)" ]; then
    build_env+=(CC=gcc CXX=g++)
else
    builder+=(--host-arch "$host_arch")
fi
[ -z "${SOURCE_DATE_EPOCH:-}" ] || build_env+=(SOURCE_DATE_EPOCH="$SOURCE_DATE_EPOCH")
(cd "$tree" && env -i "${build_env[@]}" "${builder[@]}" >"$work/build.log" 2>&1) || {
    tail -n 60 "$work/build.log" >&2
    echo "dpkg-buildpackage failed; the last lines of its log are above" >&2
    exit 1
}
install -m 0644 "$work"/*_"$host_arch".deb "$outdir"/
ls "$work"/*_"$host_arch".deb | xargs -n1 basename
