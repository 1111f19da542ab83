#!/usr/bin/env bash
# Signs a release of REPO's HEAD with a throwaway self-signed certificate made
# here, and checks every signed program against that certificate with
# osslsigncode verify: both savers in the zip and in the installer, the
# uninstaller inside the installer, and the installer. A changed byte must
# fail verification. The password must appear nowhere: not in the release's
# output, its build folder or its files, nor on osslsigncode's command lines.
#   tests/release/signed.sh REPO
set -euo pipefail
repo=$(realpath "$1")
source "$(dirname "$0")/clone-head.sh"
skip_unless_git_clone "$repo"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/orvane-signed.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

keys=$scratch/keys
mkdir -m 700 "$keys"
openssl rand -hex 24 >"$keys/password"
password=$(cat "$keys/password")
openssl req -x509 -newkey rsa:2048 -sha256 -days 2 -subj "/CN=Orvane Kestrune test signer" \
    -addext "extendedKeyUsage=codeSigning" -keyout "$keys/key.pem" -out "$keys/cert.pem" \
    -passout "file:$keys/password" 2>/dev/null
# openssl reads one line per option when both name the same file: give it two.
cp "$keys/password" "$keys/password-again"
openssl pkcs12 -export -inkey "$keys/key.pem" -in "$keys/cert.pem" -out "$keys/cert.p12" \
    -passin "file:$keys/password" -passout "file:$keys/password-again"

# osslsigncode, seen through a wrapper that writes down its command lines.
wrapper=$scratch/wrapper
mkdir "$wrapper"
cat >"$wrapper/osslsigncode" <<WRAPPER
#!/bin/sh
printf '%s\n' "\$*" >>"$scratch/osslsigncode-commands"
exec $(command -v osslsigncode) "\$@"
WRAPPER
chmod +x "$wrapper/osslsigncode"

clone=$scratch/clone
clone_head "$repo" "$clone"
(cd "$clone" && PATH=$wrapper:$PATH ORVANE_SIGN_PKCS12=$keys/cert.p12 ORVANE_SIGN_PASSWORD_FILE=$keys/password \
    scripts/release.sh >"$scratch/release-output" 2>&1) ||
    { cat "$scratch/release-output"; echo "FAIL: the signed release did not build"; exit 1; }
cat "$scratch/release-output"

# Every signed program: the installer, the savers in the zip, and what the installer packs.
dist=$clone/dist
programs=$scratch/programs
mkdir -p "$programs/zip" "$programs/setup"
cp "$dist"/OrvaneKestrune-*-Setup.exe "$programs/Setup.exe"
(cd "$programs/zip" && python3 -m zipfile -e "$dist"/OrvaneKestrune-*-windows.zip .)
7zz x -aou -o"$programs/setup" "$programs/Setup.exe" >/dev/null
mapfile -t signed < <(cd "$programs" && find . -name '*.exe' -o -name '*.scr' | sort)
echo "programs to verify: ${signed[*]}"
[ ${#signed[@]} -eq 6 ] || fail "expected 6 programs (installer, uninstaller, 2 savers twice), found ${#signed[@]}"

verify() { osslsigncode verify -CAfile "$keys/cert.pem" -in "$1" >"$1.verify" 2>&1; }
for program in "${signed[@]}"; do
    if verify "$programs/$program" && grep -q "CN=Orvane Kestrune test signer" "$programs/$program.verify"; then
        echo "verified: $program"
    else
        fail "$program does not verify against the test certificate:"; cat "$programs/$program.verify"
    fi
    tampered=$programs/$program.tampered
    cp "$programs/$program" "$tampered"
    python3 -c 'import sys; d = bytearray(open(sys.argv[1], "rb").read()); d[len(d) // 2] ^= 0xFF
open(sys.argv[1], "wb").write(d)' "$tampered"
    if verify "$tampered"; then fail "$program with its middle byte changed still verifies"; else echo "tampered copy fails: $program"; fi
done

signings=$(grep -c '^sign ' "$scratch/osslsigncode-commands" || true)
[ "$signings" -eq 4 ] || fail "osslsigncode signed $signings times, not 4 (2 savers, uninstaller, installer)"
grep -q -- "-readpass $keys/password" "$scratch/osslsigncode-commands" || fail "osslsigncode did not read the password from its file"
for place in "$scratch/release-output" "$scratch/osslsigncode-commands" "$clone/build-release" "$dist"; do
    if grep -rqF -- "$password" "$place"; then fail "the password appears in $place"; fi
done

[ $failures -eq 0 ] || exit 1
echo "PASS: every signed program verifies, tampered copies fail, the password appears nowhere"
