# shellcheck shell=bash
# Sourced by the release tests: make_signing_keys DIR writes a throwaway
# self-signed code-signing certificate into DIR: cert.p12 (PKCS#12, what the
# release signs with), cert.pem (to verify against) and password (its file).
make_signing_keys() {
    local keys=$1
    mkdir -m 700 "$keys"
    openssl rand -hex 24 >"$keys/password"
    openssl req -x509 -newkey rsa:2048 -sha256 -days 2 -subj "/CN=Orvane Kestrune test signer" \
        -addext "extendedKeyUsage=codeSigning" -keyout "$keys/key.pem" -out "$keys/cert.pem" \
        -passout "file:$keys/password" 2>/dev/null
    # openssl reads one line per option when both name the same file: give it two.
    cp "$keys/password" "$keys/password-again"
    openssl pkcs12 -export -inkey "$keys/key.pem" -in "$keys/cert.pem" -out "$keys/cert.p12" \
        -passin "file:$keys/password" -passout "file:$keys/password-again"
}
