#!/usr/bin/env bash
# Installs on Debian 12 what building and testing need, and nothing when all
# is there. With --build, only what building the release needs: the
# compilers, libraries and tools whose versions its build information lists
# (scripts/release.sh, also in an unpacked source tarball, asks for no more).
# Without root, it installs through sudo; with no sudo to use, it names the
# missing packages and stops before changing anything.
#   scripts/install-deps.sh [--build]
set -euo pipefail

# Building the release: the Windows programs and their installer, the Debian
# package of the Linux savers, the page for browsers.
build_packages=(build-essential cmake g++ make libstdc++-12-dev libc6-dev python3 pkg-config dpkg-dev debhelper libgtest-dev
                g++-mingw-w64-i686 g++-mingw-w64-x86-64 mingw-w64-i686-dev mingw-w64-x86-64-dev nsis nsis-common osslsigncode
                libcairo2-dev libx11-dev libfontconfig-dev libfreetype-dev
                libwayland-dev libwayland-bin wayland-protocols
                clang-14 lld-14 llvm-14 wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32
                binaryen python3-fonttools fonts-liberation2
                zlib1g liblzma5 libssl3 dh-strip-nondeterminism libfile-stripnondeterminism-perl
)
# Testing besides: Wine and X displays, the desktops' screen savers, sway,
# Chromium and Node, the checks of the packages and the release.
test_packages=(clang libclang-rt-14-dev wine wine32:i386 wine64
               xvfb xserver-xorg-core xserver-xorg-video-dummy xdotool x11-utils imagemagick
               fonts-wine xscreensaver file libxml2-utils groff-base
               mate-screensaver desktop-file-utils dbus-daemon dconf-gsettings-backend libglib2.0-bin
               lintian diffoscope-minimal git openssl 7zip python3-jsonschema python3-yaml
               chromium nodejs sway swayidle swaylock grim wtype
               fonts-dejavu-core
)
# The arm64 and armhf packages: Debian's cross toolchains and the target's
# development packages (libstdc++6 for dpkg-shlibdeps) ...
build_packages+=(crossbuild-essential-arm64 crossbuild-essential-armhf)
for arch in arm64 armhf; do
    build_packages+=(libc6-dev-$arch-cross libstdc++-12-dev-$arch-cross
                     libcairo2-dev:$arch libx11-dev:$arch libfontconfig-dev:$arch libfreetype-dev:$arch
                     libwayland-dev:$arch libgtest-dev:$arch libstdc++6:$arch)
done
# ... and their tests, which run the ARM programs under qemu on this machine.
test_packages+=(qemu-user-static)
# npm comes with some builds of nodejs (NodeSource's); Debian's own is a package of its own.
command -v npm >/dev/null || test_packages+=(npm)

case ${1:-} in
    --build) packages=("${build_packages[@]}") ;;
    "") packages=("${build_packages[@]}" "${test_packages[@]}") ;;
    *) echo "usage: $0 [--build]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null || ! sudo -v; then
        echo "install-deps.sh: missing Debian packages: ${missing[*]}. Installing them needs root or sudo: run $0${1:+ $1} as root, or have them installed; nothing was changed." >&2
        exit 1
    fi
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
# Packages of another architecture (wine32:i386) need it known to dpkg.
for package in "${missing[@]}"; do
    [[ $package == *:* ]] || continue
    dpkg --print-foreign-architectures | grep -qx "${package##*:}" || "${sudo[@]}" dpkg --add-architecture "${package##*:}"
done
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
