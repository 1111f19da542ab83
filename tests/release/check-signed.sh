#!/usr/bin/env bash
# Checks a signed release's dist/ against the certificate KEYS/cert.pem with
# osslsigncode verify: both savers in the zip and in the installer, the
# uninstaller inside the installer, and the installer, each signed at the
# commit's time (COMMIT_TIME). A changed byte must fail verification. The
# password (KEYS/password) must appear nowhere in PLACES (the release's
# output, its build folder, dist/).
#   tests/release/check-signed.sh DIST KEYS COMMIT_TIME PLACE...
set -euo pipefail
dist=$1 keys=$2 commit_time=$3
shift 3
programs=$(mktemp -d "${TMPDIR:-/tmp}/orvane-signed-programs.XXXXXX")
trap 'rm -rf "$programs"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

mkdir -p "$programs/zip" "$programs/setup"
cp "$dist"/OrvaneKestrune-*-Setup.exe "$programs/Setup.exe"
(cd "$programs/zip" && python3 -m zipfile -e "$dist"/OrvaneKestrune-*-windows.zip .)
7zz x -aou -o"$programs/setup" "$programs/Setup.exe" >/dev/null
grep -q "are signed with Authenticode" "$programs/zip/README.txt" ||
    fail "the signed zip's README.txt does not say that its savers are signed"
mapfile -t signed < <(cd "$programs" && find . -name '*.exe' -o -name '*.scr' | sort)
echo "programs to verify: ${signed[*]}"
[ ${#signed[@]} -eq 6 ] || fail "expected 6 programs (installer, uninstaller, 2 savers twice), found ${#signed[@]}"

signing_time=$(LC_ALL=C date -u -d "@$commit_time" '+%b %e %H:%M:%S %Y GMT')
verify() { osslsigncode verify -CAfile "$keys/cert.pem" -in "$1" >"$1.verify" 2>&1; }
for program in "${signed[@]}"; do
    if ! verify "$programs/$program" || ! grep -q "CN=Orvane Kestrune test signer" "$programs/$program.verify"; then
        fail "$program does not verify against the test certificate:"; cat "$programs/$program.verify"
    elif ! grep -q "Signing time: $signing_time" "$programs/$program.verify"; then
        fail "$program is not signed at the commit's time ($signing_time):"; grep -i "time" "$programs/$program.verify"
    else
        echo "verified, signed at $signing_time: $program"
    fi
    tampered=$programs/$program.tampered
    cp "$programs/$program" "$tampered"
    python3 -c 'import sys; d = bytearray(open(sys.argv[1], "rb").read()); d[len(d) // 2] ^= 0xFF
open(sys.argv[1], "wb").write(d)' "$tampered"
    if verify "$tampered"; then fail "$program with its middle byte changed still verifies"; else echo "tampered copy fails: $program"; fi
done

password=$(cat "$keys/password")
for place in "$@"; do
    if grep -rqF -- "$password" "$place"; then fail "the password appears in $place"; fi
done

[ $failures -eq 0 ] || exit 1
echo "PASS: every signed program verifies at the commit's time, tampered copies fail, the password appears nowhere"
