#!/usr/bin/env bash
# Writes the release's build information, in the spirit of Debian's
# .buildinfo: what was built, from which commit, its files' checksums, and
# the version of every tool and package in toolchain.txt, one line per
# package and architecture. It names no date, host or folder, so that a
# rebuild on the same system gives the same file, and a rebuild elsewhere
# shows which tools differ.
#   buildinfo.sh VERSION COMMIT SIGNATURE RELEASE_URL DIST FILE...   (SOURCE_DATE_EPOCH set)
set -euo pipefail
[ $# -ge 6 ] || { echo "usage: $0 VERSION COMMIT SIGNATURE RELEASE_URL DIST FILE..." >&2; exit 2; }
version=$1 commit=$2 signature=$3 release_url=$4 dist=$5
shift 5
: "${SOURCE_DATE_EPOCH:?is the commit time}"
toolchain=$(dirname "$0")/toolchain.txt
build_arch=$(dpkg --print-architecture)

# The architectures whose packages shape the release: the build's, and that of
# each Debian package it holds (NAME_VERSION_ARCH.deb). Another architecture's
# copy of a library, installed for other work, shapes nothing here.
architectures=" $build_arch all "
for file in "$@"; do
    [[ $file =~ _([a-z0-9]+)\.deb$ ]] && architectures+="${BASH_REMATCH[1]} "
done

package_versions() {  # package_versions PACKAGE: "PACKAGE[:ARCH] (= VERSION)" per architecture, or fails
    local status name arch package_version listed=()
    while read -r status name arch package_version; do
        [ "$status" = installed ] && [[ $architectures == *" $arch "* ]] || continue
        case $arch in
            all | "$build_arch") listed+=("$name (= $package_version)") ;;
            *) listed+=("$name:$arch (= $package_version)") ;;
        esac
    done < <(dpkg-query -W -f='${db:Status-Status} ${Package} ${Architecture} ${Version}\n' "$1" 2>/dev/null)
    [ ${#listed[@]} -gt 0 ] || { echo "buildinfo.sh: $1 is not installed" >&2; return 1; }
    printf '%s\n' "${listed[@]}" | LC_ALL=C sort
}

command_origin() {  # command_origin NAME: "NAME: /real/path, PACKAGE (= VERSION)"
    local path owner
    path=$(command -v "$1") || { echo "buildinfo.sh: $1 is not on PATH" >&2; return 1; }
    path=$(readlink -f "$path")
    # /bin and /usr/bin are one folder; dpkg knows some programs by the first.
    if owner=$(dpkg-query -S "$path" 2>/dev/null || dpkg-query -S "${path#/usr}" 2>/dev/null); then
        owner=${owner%%: /*}  # "PACKAGE[:ARCH][, PACKAGE:ARCH...]"
        owner=${owner%%,*}
        echo "$1: $path, $(package_versions "${owner%%:*}" | head -n 1)"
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
echo "Release-Url: $release_url"
echo "Build-Architecture: $build_arch"
echo "Build-Origin: $(. /etc/os-release && echo "$PRETTY_NAME"), point release $(cat /etc/debian_version)"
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
    if [ "$kind" = package ]; then
        package_versions "$name" | sed 's/^/ /'
    fi
done <"$toolchain"
