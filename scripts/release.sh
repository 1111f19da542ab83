#!/usr/bin/env bash
# Makes the release of the committed HEAD in dist/: the Windows installer and
# zip, the Debian package, the source tarball and SHA256SUMS, the same bytes
# wherever and whenever they are built. Every time in them is the commit's.
#
#   scripts/release.sh
#   ORVANE_SIGN_PKCS12=CERT.p12 ORVANE_SIGN_PASSWORD_FILE=FILE scripts/release.sh   # signs the Windows programs
#
# It builds from the tarball it makes, in build-release/, and logs the build
# to build-release/build.log.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
work=$root/build-release
dist=$root/dist
log=$work/build.log

fail() { echo "release.sh: $*" >&2; exit 1; }

if [ -n "$(git status --porcelain)" ]; then
    git status --short >&2
    fail "the work tree has uncommitted changes (above); a release is made from a commit only"
fi
signing=()
if [ -n "${ORVANE_SIGN_PKCS12:-}${ORVANE_SIGN_PASSWORD_FILE:-}" ]; then
    [ -r "${ORVANE_SIGN_PKCS12:-}" ] && [ -r "${ORVANE_SIGN_PASSWORD_FILE:-}" ] ||
        fail "signing needs ORVANE_SIGN_PKCS12 and ORVANE_SIGN_PASSWORD_FILE, both naming readable files"
    signing=(-DORVANE_SIGN_PKCS12="$(realpath "$ORVANE_SIGN_PKCS12")"
             -DORVANE_SIGN_PASSWORD_FILE="$(realpath "$ORVANE_SIGN_PASSWORD_FILE")")
fi

scripts/install-deps.sh

version=$(sed -n 's/^project(OrvaneKestrune VERSION \([0-9][0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || fail "no version in CMakeLists.txt's project()"
commit=$(git rev-parse HEAD)
# The same environment for every build: the commit's time, no compiler
# wrappers or flags from the caller.
export SOURCE_DATE_EPOCH=$(git log -1 --format=%ct "$commit")
export TZ=UTC LC_ALL=C.UTF-8
unset CFLAGS CXXFLAGS CPPFLAGS LDFLAGS CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER
umask 022

rm -rf "$work" "$dist"
mkdir -p "$work" "$dist"
echo "Release $version of $commit (commit time $SOURCE_DATE_EPOCH)${signing:+, signed}"

run() {
    echo "== $*" >>"$log"
    "$@" >>"$log" 2>&1 || { tail -n 40 "$log" >&2; fail "failed: $* (the whole log: $log)"; }
}

# The source tarball, and the source the rest is built from.
name=orvane-kestrune-$version
tarball=$dist/$name.tar.gz
git archive --format=tar --prefix="$name/" "$commit" | gzip -9n >"$tarball"
tar -xzf "$tarball" -C "$work"
source=$work/$name

# The Windows programs: the x86 installer carries both savers.
windows=$work/win32
run cmake -S "$source" --preset win32 -B "$windows" "${signing[@]}"
run cmake --build "$windows" --target installer -j2
cp "$windows/OrvaneKestrune-Setup.exe" "$dist/OrvaneKestrune-$version-Setup.exe"
run python3 "$source/scripts/release/windows-readme.py" "$source/README.md" "$work/README.txt"
run python3 "$source/scripts/release/windows-zip.py" "$dist/OrvaneKestrune-$version-windows.zip" \
    OrvaneKestrune.scr="$windows/packed/OrvaneKestrune.scr" \
    x64/OrvaneKestrune.scr="$windows/packed/x64/OrvaneKestrune.scr" \
    README.txt="$work/README.txt" \
    LICENSE.txt="$windows/LICENSE.txt"

# The Linux hack's Debian package.
[ -x "$source/debian/build-deb.sh" ] || fail "debian/build-deb.sh is missing: it makes the Debian package"
mkdir "$work/deb"
(cd "$source" && run debian/build-deb.sh "$work/deb")
deb=orvane-kestrune_${version}-1_amd64.deb
[ -f "$work/deb/$deb" ] || fail "debian/build-deb.sh made no $deb"
cp "$work/deb/$deb" "$dist/"

# The page for browsers, and the licence of the font inside it.
run cmake -S "$source" --preset web -B "$work/web"
run cmake --build "$work/web" --target orvane_web_page -j2
cp "$work/web/orvane-kestrune.html" "$dist/orvane-kestrune-$version-web.html"
cp "$source/src/web/fonts/OFL.txt" "$dist/orvane-kestrune-$version-web-font-OFL.txt"

files=("OrvaneKestrune-$version-Setup.exe" "OrvaneKestrune-$version-windows.zip" "$deb" "$name.tar.gz"
       "orvane-kestrune-$version-web.html" "orvane-kestrune-$version-web-font-OFL.txt")
(cd "$dist" && sha256sum -- "${files[@]}" >SHA256SUMS)
(cd "$dist" && ls -l --time-style=+ -- "${files[@]}" SHA256SUMS && cat SHA256SUMS)
