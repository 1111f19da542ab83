#!/usr/bin/env bash
# scripts/release/sign-windows-file.sh on a small Windows program made here,
# with a throwaway certificate:
#   - signed at SOURCE_DATE_EPOCH, twice a few seconds apart: the same bytes,
#     and osslsigncode verify shows that signing time;
#   - the password reaches osslsigncode through its file, never on its
#     command line;
#   - with ORVANE_SIGN_TIMESTAMP_URL naming a timestamp server (a local one,
#     made with openssl ts), the signature carries the server's timestamp,
#     which verifies against the server's certificate.
#   tests/release/signing.sh REPO
set -euo pipefail
repo=$(realpath "$1")
here=$(realpath "$(dirname "$0")")
source "$here/signing-keys.sh"
sign=$repo/scripts/release/sign-windows-file.sh
scratch=$(mktemp -d "${TMPDIR:-/tmp}/orvane-signing.XXXXXX")
server=""
trap '[ -z "$server" ] || kill "$server" 2>/dev/null; rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
cd "$scratch"

make_signing_keys keys
export ORVANE_SIGN_PKCS12=$scratch/keys/cert.p12 ORVANE_SIGN_PASSWORD_FILE=$scratch/keys/password
printf 'int main(void) { return 0; }\n' >program.c
i686-w64-mingw32-gcc -s -o program.exe program.c

# osslsigncode, seen through a wrapper that writes down its command lines.
mkdir wrapper
cat >wrapper/osslsigncode <<WRAPPER
#!/bin/sh
printf '%s\n' "\$*" >>"$scratch/osslsigncode-commands"
exec $(command -v osslsigncode) "\$@"
WRAPPER
chmod +x wrapper/osslsigncode

signed_copy() {  # signed_copy NAME [VARIABLE=VALUE...]: program.exe signed as NAME
    local name=$1
    shift
    cp program.exe "$name"
    env PATH="$scratch/wrapper:$PATH" "$@" "$sign" "$name" >/dev/null
}
epoch=1797300000
signed_copy first.exe SOURCE_DATE_EPOCH=$epoch
sleep 2
signed_copy second.exe SOURCE_DATE_EPOCH=$epoch
cmp -s first.exe second.exe || fail "two signings at the same SOURCE_DATE_EPOCH differ"
osslsigncode verify -CAfile keys/cert.pem -in first.exe >first.verify 2>&1 || { fail "first.exe does not verify"; cat first.verify; }
grep -q "Signing time: $(LC_ALL=C date -u -d "@$epoch" '+%b %e %H:%M:%S %Y GMT')" first.verify ||
    { fail "first.exe is not signed at SOURCE_DATE_EPOCH"; grep -i time first.verify; }
grep -q -- "-readpass $scratch/keys/password" osslsigncode-commands || fail "osslsigncode did not read the password from its file"
grep -qF -- "$(cat keys/password)" osslsigncode-commands && fail "the password is on osslsigncode's command line"

# A local RFC 3161 timestamp server: openssl ts answers each request, reached
# directly, not through a proxy of the caller's.
unset http_proxy https_proxy HTTP_PROXY HTTPS_PROXY all_proxy ALL_PROXY
openssl req -x509 -newkey rsa:2048 -sha256 -days 2 -nodes -subj "/CN=Orvane Kestrune test timestamps" \
    -addext "extendedKeyUsage=critical,timeStamping" -keyout tsa.key -out tsa.pem 2>/dev/null
echo 01 >tsa.serial
cat >tsa.cnf <<CONFIG
[ tsa ]
default_tsa = test_tsa
[ test_tsa ]
serial = $scratch/tsa.serial
signer_cert = $scratch/tsa.pem
signer_key = $scratch/tsa.key
signer_digest = sha256
default_policy = 1.2.3.4.1
digests = sha256, sha384, sha512, sha1
accuracy = secs:1
ess_cert_id_alg = sha256
CONFIG
python3 - "$scratch" >tsa.log 2>&1 <<'SERVER' &
import http.server, subprocess, sys
scratch = sys.argv[1]

class TimestampServer(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        query = self.rfile.read(int(self.headers["Content-Length"]))
        reply = subprocess.run(["openssl", "ts", "-reply", "-config", f"{scratch}/tsa.cnf", "-queryfile", "/dev/stdin",
                                "-out", "/dev/stdout"], input=query, capture_output=True, check=True).stdout
        self.send_response(200)
        self.send_header("Content-Type", "application/timestamp-reply")
        self.send_header("Content-Length", str(len(reply)))
        self.end_headers()
        self.wfile.write(reply)

with http.server.HTTPServer(("127.0.0.1", 0), TimestampServer) as httpd:
    with open(f"{scratch}/tsa.port", "w") as f:
        f.write(str(httpd.server_port))
    httpd.serve_forever()
SERVER
server=$!
for _ in $(seq 100); do [ -s tsa.port ] && break; sleep 0.1; done
[ -s tsa.port ] || { cat tsa.log; echo "FAIL: the timestamp server did not start"; exit 1; }

if ! signed_copy stamped.exe SOURCE_DATE_EPOCH=$epoch ORVANE_SIGN_TIMESTAMP_URL="http://127.0.0.1:$(cat tsa.port)/"; then
    cat tsa.log; fail "signing with a timestamp server failed"
elif ! osslsigncode verify -CAfile keys/cert.pem -TSA-CAfile tsa.pem -in stamped.exe >stamped.verify 2>&1; then
    fail "the timestamped program does not verify:"; cat stamped.verify
elif ! grep -q "CN=Orvane Kestrune test timestamps" stamped.verify; then
    fail "the timestamped program carries no timestamp of the server:"; cat stamped.verify
else
    echo "timestamped: $(grep -m1 -i "timestamp time\|Timestamp Verified" stamped.verify || true)"
fi
grep -q "Timestamp is not available" first.verify || fail "the program signed without a server carries a timestamp"

[ $failures -eq 0 ] || exit 1
echo "PASS: signing is repeatable at SOURCE_DATE_EPOCH, the password stays in its file, a named server timestamps"
