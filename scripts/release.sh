#!/usr/bin/env bash
# Makes the release in dist/: the Windows installer and zip, their winget and
# Scoop manifests, the Debian package, the source tarball, the build
# information and SHA256SUMS, the same bytes wherever and whenever they are
# built. Every time in them is the commit's.
#
#   scripts/release.sh
#   ORVANE_RELEASE_URL=https://HOST/FOLDER scripts/release.sh   # where the files will be published, for the manifests
#   ORVANE_SIGN_PKCS12=CERT.p12 ORVANE_SIGN_PASSWORD_FILE=FILE scripts/release.sh   # signs the Windows programs
#   ... ORVANE_SIGN_TIMESTAMP_URL=URL scripts/release.sh   # signs and timestamps them: the bytes then differ each run
#   ORVANE_RELEASE_ARM_ARCHES="" scripts/release.sh   # a trial build without the ARM packages (the tests' quicker rows)
#
# In a git checkout it releases the committed HEAD. In an unpacked source
# tarball, with no git, it reads the commit and its time from .release-source,
# checks every file against it, and gives the same dist/ again.
#
# It builds from the tarball's files in build-release/, and logs the build to
# build-release/build.log.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd -P)
work=$root/build-release
dist=$root/dist
log=$work/build.log

fail() { echo "release.sh: $*" >&2; exit 1; }

# Where the source comes from: the git checkout's HEAD, or the unpacked tarball.
git=scripts/release/git.sh
# A checkout that git refuses (one owned by another user, say) is no tarball:
# say what git says and what it advises.
if [ -e .git ] && ! refusal=$("$git" rev-parse --show-toplevel 2>&1 >/dev/null); then
    echo "$refusal" >&2
    fail "$root is a git checkout, but git refuses to read it (above)"
fi
if [ "$("$git" rev-parse --show-toplevel 2>/dev/null)" = "$root" ]; then
    origin=git origin_name="git checkout"
    if [ -n "$("$git" status --porcelain --untracked-files=all)" ]; then
        "$git" status --short --untracked-files=all >&2
        fail "the work tree has uncommitted changes (above); a release is made from a commit only"
    fi
    commit=$("$git" rev-parse HEAD)
    epoch=$("$git" log -1 --format=%ct "$commit")
elif [ -f .release-source ]; then
    origin=tarball origin_name="unpacked tarball"
    commit=$(sed -n 's/^Commit: \([0-9a-f]\{40\}\)$/\1/p' .release-source)
    epoch=$(sed -n 's/^Source-Date-Epoch: \([0-9]\+\)$/\1/p' .release-source)
    [ -n "$commit" ] && [ -n "$epoch" ] || fail ".release-source names no commit or no time"
    if ! changes=$(diff <(sed -n 's/^ //p' .release-source) <(scripts/release/source-files.sh "$root")); then
        echo "$changes" >&2
        fail "the files differ from the release's source (above: < .release-source, > here); a release is made from it unchanged"
    fi
else
    fail "$root is neither a git checkout nor an unpacked release tarball (no .release-source): it names no commit to release"
fi

signing=()
if [ -n "${ORVANE_SIGN_PKCS12:-}${ORVANE_SIGN_PASSWORD_FILE:-}" ]; then
    [ -r "${ORVANE_SIGN_PKCS12:-}" ] && [ -r "${ORVANE_SIGN_PASSWORD_FILE:-}" ] ||
        fail "signing needs ORVANE_SIGN_PKCS12 and ORVANE_SIGN_PASSWORD_FILE, both naming readable files"
    signing=(-DORVANE_SIGN_PKCS12="$(realpath "$ORVANE_SIGN_PKCS12")"
             -DORVANE_SIGN_PASSWORD_FILE="$(realpath "$ORVANE_SIGN_PASSWORD_FILE")"
             -DORVANE_SIGN_TIMESTAMP_URL="${ORVANE_SIGN_TIMESTAMP_URL:-}")
    signature="Authenticode, signed at the commit's time" signing_kind=signed
    [ -z "${ORVANE_SIGN_TIMESTAMP_URL:-}" ] ||
        signature="Authenticode, timestamped by $ORVANE_SIGN_TIMESTAMP_URL (the Windows files differ from run to run)" signing_kind=timestamped
elif [ -n "${ORVANE_SIGN_TIMESTAMP_URL:-}" ]; then
    fail "ORVANE_SIGN_TIMESTAMP_URL timestamps a signature: it needs ORVANE_SIGN_PKCS12 and ORVANE_SIGN_PASSWORD_FILE"
else
    signature=none signing_kind=none
fi

scripts/install-deps.sh --build  # the builder's tools only, not the tests'

version=$(sed -n 's/^project(OrvaneKestrune VERSION \([0-9][0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || fail "no version in CMakeLists.txt's project()"
debian_version=$(dpkg-parsechangelog -l debian/changelog -S Version)
[ "$debian_version" = "$version-1" ] ||
    fail "debian/changelog's latest entry is $debian_version; version $version needs an entry $version-1"

# Where the release's files will be published: the winget and Scoop
# manifests name them there.
release_url=${ORVANE_RELEASE_URL:-https://orvane-kestrune.invalid/releases/$version}
release_url=${release_url%/}
[[ $release_url =~ ^https?://[^[:space:]]+$ ]] || fail "ORVANE_RELEASE_URL must be an http:// or https:// address with no blanks, not \"$release_url\""

# Every build step sees this environment and nothing else of the caller's: the
# system's programs, not those the caller's PATH puts first; no compilers,
# flags, generator or Debian build options of theirs; an empty home (no
# buildflags.conf or other settings); the commit's time, UTC, one locale.
umask 022
build_env=(PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="$work/home" TZ=UTC LC_ALL=C.UTF-8 SOURCE_DATE_EPOCH="$epoch" CC=gcc CXX=g++)
for proxy in http_proxy https_proxy no_proxy; do  # the way to a timestamp server, if one is named
    [ -z "${!proxy:-}" ] || build_env+=("$proxy=${!proxy}")
done

rm -rf "$work" "$dist"
mkdir -p "$work/home" "$dist"
echo "Release $version of $commit from the $origin_name (commit time $epoch)${signing:+, signed}"
[ -z "${ORVANE_SIGN_TIMESTAMP_URL:-}" ] ||
    echo "Timestamped by $ORVANE_SIGN_TIMESTAMP_URL: the Windows files and SHA256SUMS will differ from any other run"

run() {
    echo "== $*" >>"$log"
    env -i "${build_env[@]}" "$@" >>"$log" 2>&1 || { tail -n 40 "$log" >&2; fail "failed: $* (the whole log: $log)"; }
}

files=()
add_to_dist() {  # add_to_dist FILE [NAME]: copies FILE into dist/ and lists it in SHA256SUMS
    local name=${2:-$(basename "$1")}
    install -m 0644 "$1" "$dist/$name"
    files+=("$name")
}

# The source: the commit's files and .release-source, packed the same way
# from the checkout and from an unpacked tarball.
name=orvane-kestrune-$version
source=$work/$name
if [ $origin = git ]; then
    scripts/release/export-source.sh "$commit" "$source" || fail "could not export $commit"
else
    mkdir "$source"  # the files that .release-source lists, and itself
    sed -n 's/^ [0-7]* [0-9a-f]* //p' .release-source | tar -C "$root" -cf - -T - .release-source |
        tar -C "$source" -xf - || fail "could not copy the source to $source"
fi
run "$source/scripts/release/pack-source.sh" "$work" "$name" "$work/$name.tar.gz"

# The Windows programs: the x86 installer carries both savers.
windows=$work/win32
run cmake -S "$source" --preset win32 -B "$windows" "${signing[@]}"
run cmake --build "$windows" --target installer -j2
run python3 "$source/scripts/release/windows-readme.py" "$version" "$signing_kind" "$release_url" "$work/README.txt"
run python3 "$source/scripts/release/windows-zip.py" "$work/windows.zip" \
    OrvaneKestrune.scr="$windows/packed/OrvaneKestrune.scr" \
    x64/OrvaneKestrune.scr="$windows/packed/x64/OrvaneKestrune.scr" \
    README.txt="$work/README.txt" \
    LICENSE.txt="$windows/LICENSE.txt"
add_to_dist "$windows/OrvaneKestrune-Setup.exe" "OrvaneKestrune-$version-Setup.exe"
add_to_dist "$work/windows.zip" "OrvaneKestrune-$version-windows.zip"

# The manifests that winget and Scoop need to offer the Setup and the zip.
setup_name=OrvaneKestrune-$version-Setup.exe zip_name=OrvaneKestrune-$version-windows.zip
mkdir "$work/winget"
run env PYTHONDONTWRITEBYTECODE=1 python3 "$source/scripts/release/winget-manifest.py" "$version" "$dist/$setup_name" \
    "$release_url/$setup_name" "$source/LICENSE" "$work/winget"
for manifest in "" .installer .locale.en-US; do add_to_dist "$work/winget/OrvaneKestrune.OrvaneKestrune$manifest.yaml"; done
run env PYTHONDONTWRITEBYTECODE=1 python3 "$source/scripts/release/scoop-manifest.py" "$version" "$dist/$zip_name" \
    "$release_url/$zip_name" "$work/orvane-kestrune.json"
add_to_dist "$work/orvane-kestrune.json"

# The Linux hack's Debian package.
[ -x "$source/debian/build-deb.sh" ] || fail "debian/build-deb.sh is missing: it makes the Debian package"
mkdir "$work/deb"
(cd "$source" && run debian/build-deb.sh "$work/deb")
deb=orvane-kestrune_${version}-1_amd64.deb
[ -f "$work/deb/$deb" ] || fail "debian/build-deb.sh made no $deb"
add_to_dist "$work/deb/$deb"

# The same package cross-built for ARM Linux: arm64 (64-bit Raspberry Pi OS
# and other ARM systems) and armhf (32-bit, ARMv7 and later). A trial build
# may leave them out (ORVANE_RELEASE_ARM_ARCHES=""); a release has both.
for arch in ${ORVANE_RELEASE_ARM_ARCHES-arm64 armhf}; do
    mkdir "$work/deb-$arch"
    (cd "$source" && run debian/build-deb.sh "$work/deb-$arch" --arch "$arch")
    deb=orvane-kestrune_${version}-1_$arch.deb
    [ -f "$work/deb-$arch/$deb" ] || fail "debian/build-deb.sh --arch $arch made no $deb"
    add_to_dist "$work/deb-$arch/$deb"
done

# The page for browsers, and the licence of the font inside it.
run cmake -S "$source" --preset web -B "$work/web" -DBUILD_TESTING=OFF  # its tests need Node and npm
run cmake --build "$work/web" --target orvane_web_page -j2
add_to_dist "$work/web/orvane-kestrune.html" "orvane-kestrune-$version-web.html"
add_to_dist "$source/src/web/fonts/OFL.txt" "orvane-kestrune-$version-web-font-OFL.txt"

add_to_dist "$work/$name.tar.gz"

# What shaped the bytes above, then the checksums of all.
env -i "${build_env[@]}" "$source/scripts/release/buildinfo.sh" "$version" "$commit" "$signature" "$release_url" "$dist" "${files[@]}" \
    >"$work/$name.buildinfo" || fail "scripts/release/buildinfo.sh failed"
add_to_dist "$work/$name.buildinfo"
(cd "$dist" && sha256sum -- "${files[@]}" >SHA256SUMS)
(cd "$dist" && ls -l --time-style=+ -- "${files[@]}" SHA256SUMS && cat SHA256SUMS)
