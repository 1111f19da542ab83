#!/usr/bin/env bash
# Installs what building and testing need on Debian, and nothing when all is there.
set -euo pipefail

packages=(build-essential cmake g++ make python3 libgtest-dev clang libclang-rt-14-dev
          g++-mingw-w64-i686 g++-mingw-w64-x86-64 wine wine32:i386 wine64
          xvfb xserver-xorg-core xserver-xorg-video-dummy xdotool x11-utils imagemagick fonts-liberation2
          pkg-config libcairo2-dev libx11-dev libfontconfig-dev libfreetype-dev
          fonts-wine python3-fonttools nsis
          xscreensaver dpkg-dev file libxml2-utils groff-base
          mate-screensaver desktop-file-utils dbus-daemon dconf-gsettings-backend libglib2.0-bin
          debhelper lintian diffoscope-minimal git osslsigncode openssl 7zip
          clang-14 lld-14 llvm-14 wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32
          binaryen chromium nodejs
          libwayland-dev libwayland-bin wayland-protocols sway swayidle grim wtype
)
# The arm64 and armhf packages: Debian's cross toolchains and the target's
# development packages (libstdc++6 for dpkg-shlibdeps) ...
arm_build_packages=(crossbuild-essential-arm64 crossbuild-essential-armhf)
for arch in arm64 armhf; do
    arm_build_packages+=(libcairo2-dev:$arch libx11-dev:$arch libfontconfig-dev:$arch libfreetype-dev:$arch
                         libwayland-dev:$arch libgtest-dev:$arch libstdc++6:$arch)
done
# ... and their tests, which run the ARM programs under qemu on this machine.
arm_test_packages=(qemu-user-static)
packages+=("${arm_build_packages[@]}" "${arm_test_packages[@]}")
# npm comes with some builds of nodejs (NodeSource's); Debian's own is a package of its own.
command -v npm >/dev/null || packages+=(npm)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
for arch in i386 arm64 armhf; do
    dpkg --print-foreign-architectures | grep -qx $arch || $sudo dpkg --add-architecture $arch
done
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
