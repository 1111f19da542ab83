#!/usr/bin/env bash
# Signs a Windows program in place with Authenticode:
#   ORVANE_SIGN_PKCS12=CERTIFICATE.p12 ORVANE_SIGN_PASSWORD_FILE=FILE sign-windows-file.sh PROGRAM
# The password reaches osslsigncode through its file, never on a command line.
# The signing time is SOURCE_DATE_EPOCH, the commit's, so that signing twice
# gives the same bytes. ORVANE_SIGN_TIMESTAMP_URL, when set, names an RFC 3161
# timestamp server that countersigns: the signature then outlives the
# certificate, and holds the server's time and token, other on every run.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: ORVANE_SIGN_PKCS12=... ORVANE_SIGN_PASSWORD_FILE=... $0 PROGRAM" >&2; exit 2; }
: "${ORVANE_SIGN_PKCS12:?names the PKCS#12 certificate}" "${ORVANE_SIGN_PASSWORD_FILE:?names the file that holds its password}"
program=$1

signed=$(mktemp "$program.signed.XXXXXX")
trap 'rm -f "$signed"' EXIT
rm -f "$signed"  # osslsigncode writes the file itself
options=()
[ -z "${SOURCE_DATE_EPOCH:-}" ] || options+=(-time "$SOURCE_DATE_EPOCH")
[ -z "${ORVANE_SIGN_TIMESTAMP_URL:-}" ] || options+=(-ts "$ORVANE_SIGN_TIMESTAMP_URL")
osslsigncode sign -pkcs12 "$ORVANE_SIGN_PKCS12" -readpass "$ORVANE_SIGN_PASSWORD_FILE" -h sha256 \
    -n "Orvane Kestrune" "${options[@]}" -in "$program" -out "$signed" >/dev/null
# Only the signature changes: the mode and time stay.
chmod --reference="$program" "$signed"
touch --reference="$program" "$signed"
mv -f "$signed" "$program"
trap - EXIT
echo "Signed $(basename "$program")"
