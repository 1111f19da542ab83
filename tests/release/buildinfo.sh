#!/usr/bin/env bash
# scripts/release/buildinfo.sh lists a package installed for several
# architectures once per architecture that the release builds for, each on a
# line of its own, and names the Debian point release. It runs on a copy of
# the script with a toolchain list of one such package.
#   tests/release/buildinfo.sh REPO
set -euo pipefail
repo=$(realpath "$1")
scratch=$(mktemp -d "${TMPDIR:-/tmp}/orvane-buildinfo.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
native=$(dpkg --print-architecture)

# A package installed for the build's architecture and for another one (with
# Wine, libc6 is also installed for i386).
read -r package foreign < <(dpkg-query -W -f='${db:Status-Status} ${Package} ${Architecture}\n' |
    awk -v native="$native" '$1 == "installed" && $3 != "all" { archs[$2] = archs[$2] " " $3 }
        END { for (p in archs) if (archs[p] ~ " " native "( |$)" && split(archs[p], a, " ") > 1)
                  for (i in a) if (a[i] != native) { print p, a[i]; exit } }') || true
[ -n "${package:-}" ] || { echo "Skipped: no package is installed for two architectures here"; exit 77; }
version_of() { dpkg-query -W -f='${Version}' "$package:$1"; }

mkdir "$scratch/release" "$scratch/dist"
cp "$repo/scripts/release/buildinfo.sh" "$scratch/release/"
echo "package $package" >"$scratch/release/toolchain.txt"
touch "$scratch/dist/a.zip" "$scratch/dist/a_1_${native}.deb" "$scratch/dist/a_1_${foreign}.deb"
failures=0

# files in dist/ | the lines expected under Installed-Build-Depends, split by ";"
cases=(
    "a.zip a_1_${native}.deb|$package (= $(version_of "$native"))"
    "a.zip a_1_${native}.deb a_1_${foreign}.deb|$package (= $(version_of "$native"));$package:$foreign (= $(version_of "$foreign"))"
)
for case in "${cases[@]}"; do
    IFS='|' read -r files expected <<<"$case"
    # shellcheck disable=SC2086  # the files are words
    SOURCE_DATE_EPOCH=1 "$scratch/release/buildinfo.sh" 1.0 0000 none https://example.invalid/1.0 "$scratch/dist" $files >"$scratch/out"
    listed=$(sed -n '/^Installed-Build-Depends:$/,$p' "$scratch/out" | sed -n 's/^ //p')
    expected=$(tr ';' '\n' <<<"$expected" | LC_ALL=C sort)
    if [ "$listed" != "$expected" ]; then
        echo "FAIL: with $files, $package is listed as:"; echo "$listed"; echo "and not as:"; echo "$expected"
        failures=$((failures + 1))
    fi
done
grep -qE "^Build-Origin: .*, point release [0-9]+\.[0-9]+$" "$scratch/out" ||
    { echo "FAIL: no Debian point release:"; grep Build-Origin "$scratch/out"; failures=$((failures + 1)); }
[ $failures -eq 0 ] || exit 1
echo "PASS: $package is listed once per architecture built for ($native, $foreign)"
