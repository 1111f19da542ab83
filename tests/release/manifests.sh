#!/usr/bin/env bash
# The winget and Scoop manifest writers, run as scripts/release.sh runs them
# on a stand-in Setup and zip, give manifests that check-manifests.py accepts;
# and check-manifests.py refuses each broken copy in the table below (a type
# the schema does not know, a hash left unquoted, a scope with the other's
# switch, a Scoop hash cut short, a Setup that changed after its manifest).
#   tests/release/manifests.sh REPO
set -euo pipefail
repo=$(realpath "$1")
here=$(realpath "$(dirname "$0")")
scratch=$(mktemp -d "${TMPDIR:-/tmp}/orvane-manifests.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
version=9.8.7 url=https://downloads.example.invalid/orvane/9.8.7
setup=OrvaneKestrune-$version-Setup.exe zip=OrvaneKestrune-$version-windows.zip
id=OrvaneKestrune.OrvaneKestrune

write() {  # write DIST: the stand-ins and the manifests of them
    mkdir -p "$1"
    printf 'MZ a stand-in Setup\n' >"$1/$setup"
    printf 'PK a stand-in zip\n' >"$1/$zip"
    SOURCE_DATE_EPOCH=1780000000 python3 "$repo/scripts/release/winget-manifest.py" "$version" "$1/$setup" "$url/$setup" \
        "$repo/LICENSE" "$1" >/dev/null
    python3 "$repo/scripts/release/scoop-manifest.py" "$version" "$1/$zip" "$url/$zip" "$1/orvane-kestrune.json"
}
check() { python3 "$here/check-manifests.py" "$repo" "$version" "$url" "$@"; }

write "$scratch/good"

# case | file | sed script that breaks it
cases=(
    "unknown installer type | $id.installer.yaml   | s/InstallerType: \"nullsoft\"/InstallerType: \"nsis\"/"
    "unquoted hash          | $id.installer.yaml   | s/InstallerSha256: \"\\([0-9A-F]*\\)\"/InstallerSha256: \\1/"
    "swapped switch         | $id.installer.yaml   | s|Custom: \"/AllUsers\"|Custom: \"/CurrentUser\"|"
    "unquoted date          | $id.installer.yaml   | s/ReleaseDate: \"\\(.*\\)\"/ReleaseDate: \\1/"
    "truncated Scoop hash   | orvane-kestrune.json | s/\"hash\": \"./\"hash\": \"/"
    "Setup changed          | $setup               | s/stand-in/changed/"
)
failures=0
broken=()
for case in "${cases[@]}"; do
    IFS='|' read -r name file script <<<"$case"
    name=$(echo $name) file=$(echo $file) script=$(echo "$script" | sed 's/^ *//; s/ *$//')
    copy=$scratch/${name// /-}
    cp -a "$scratch/good" "$copy"
    sed -i "$script" "$copy/$file"
    if cmp -s "$scratch/good/$file" "$copy/$file"; then
        echo "FAIL: $name: the sed script changed nothing in $file"; failures=$((failures + 1))
    fi
    broken+=("$copy")
done

# One run checks them all: the good copy must pass, each broken one fail.
check "$scratch/good" "${broken[@]}" >"$scratch/verdicts" || true
cat "$scratch/verdicts"
grep -qx "PASS: $scratch/good: .*" "$scratch/verdicts" || { echo "FAIL: the manifests as written are refused"; failures=$((failures + 1)); }
for copy in "${broken[@]}"; do
    grep -q "^FAIL: $copy: " "$scratch/verdicts" || { echo "FAIL: $(basename "$copy"): accepted"; failures=$((failures + 1)); }
done
[ $failures -eq 0 ] || exit 1
echo "PASS: the written manifests pass their checks, and each broken copy fails them"
