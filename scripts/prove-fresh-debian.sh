#!/usr/bin/env bash
# Proves the README's two commands on a fresh Debian 12: makes a minimal
# system with debootstrap, copies a clean clone of the commit into it, runs
# scripts/run-saver.sh there (screenshots of the intro and a page), then
# .ci/run as CI does, and says which step failed. Run it before each release;
# with every package to install it takes about 65 minutes on two cores.
#
#   scripts/prove-fresh-debian.sh [COMMIT]      (as root; default: HEAD)
#
# ORVANE_FRESH_CACHE (default /var/cache/orvane-fresh-debian) keeps the bare
# system as a tarball, so that later runs skip debootstrap, and the packages
# downloaded; every run unpacks the system anew and installs them anew, so each
# starts from a system where nothing was installed by hand.
# ORVANE_FRESH_OUT (default build/fresh-debian) receives the logs and the
# screenshots. ORVANE_FRESH_MIRROR names the Debian mirror. ORVANE_FRESH_KEEP=1
# keeps the system of a run that failed, unmounted, for a look inside.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "$0: debootstrap and chroot need root" >&2; exit 2; }

commit=$(git rev-parse --verify "${1:-HEAD}^{commit}")
cache=${ORVANE_FRESH_CACHE:-/var/cache/orvane-fresh-debian}
out=$(realpath -m "${ORVANE_FRESH_OUT:-build/fresh-debian}")
mirror=${ORVANE_FRESH_MIRROR:-http://deb.debian.org/debian}
base="$cache/bookworm-base.tar"
root=$(mktemp -d /var/tmp/orvane-fresh.XXXXXX)
mkdir -p "$cache" "$out"

step() { echo "== $(date -u +%H:%M:%S) $*"; }
fail() { echo "FAILED at step: $1 (log: $2)" >&2; exit 1; }

leave() {
    # Whatever still runs inside (a wineserver, an X server) holds the mounts.
    for proc in /proc/[0-9]*; do
        [ "$(readlink "$proc/root" 2>/dev/null)" = "$root" ] && kill -9 "${proc#/proc/}" 2>/dev/null
    done
    for mount in $(awk -v r="$root" 'index($2, r) == 1 { print $2 }' /proc/mounts | sort -r); do
        umount -l "$mount" 2>/dev/null || true
    done
    if [ -n "${ORVANE_FRESH_KEEP:-}" ] && [ "${passed:-}" != yes ]; then
        echo "The system is kept for a look: $root" >&2
        return
    fi
    rm -rf --one-file-system "$root"
}
trap leave EXIT

command -v debootstrap >/dev/null || {
    step "installing debootstrap on this machine"
    apt-get install -y -qq --no-install-recommends debootstrap >/dev/null
}

if [ ! -s "$base" ]; then
    step "debootstrap bookworm from $mirror into the cache"
    debootstrap --arch=amd64 bookworm "$root" "$mirror" >"$out/debootstrap.log" 2>&1 ||
        fail debootstrap "$out/debootstrap.log"
    # A system as installed: its point-release and security updates reachable too.
    cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb ${mirror%/debian}/debian-security bookworm-security main
EOF
    tar -C "$root" -cf "$base.part" . && mv "$base.part" "$base"
else
    step "unpacking the bare system from $base"
    tar -C "$root" -xf "$base"
fi

# The system's root is open to its other users, as / is, so that the tests'
# unprivileged users reach /usr; unpacking gives it the mode it was packed with.
chmod 755 "$root"

mount -t proc proc "$root/proc"
mount -t sysfs sys "$root/sys"
mount --rbind /dev "$root/dev"
mount -t tmpfs tmpfs "$root/tmp"
mount -t tmpfs tmpfs "$root/run"
# Downloaded packages are kept between runs, as a local mirror would keep them;
# they are installed anew each time.
mkdir -p "$cache/apt-archives/partial"
mount --bind "$cache/apt-archives" "$root/var/cache/apt/archives"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# This machine's own certificate authorities hold inside as well, as its name
# servers do: a network that inspects TLS (npm's registry is reached over
# https) brings one. Debian's ca-certificates adds those of
# /usr/local/share/ca-certificates when it is installed; Node reads its own.
node_ca=()
if compgen -G "/usr/local/share/ca-certificates/*.crt" >/dev/null; then
    mkdir -p "$root/usr/local/share/ca-certificates"
    cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
fi
if [ -f "${NODE_EXTRA_CA_CERTS:-}" ]; then
    cp "$NODE_EXTRA_CA_CERTS" "$root/etc/host-ca-certificates.crt"
    node_ca=(NODE_EXTRA_CA_CERTS=/etc/host-ca-certificates.crt)
fi

step "a clean clone of $commit"
git clone -q --no-local --no-checkout . "$root/root/orvane-kestrune"
git -C "$root/root/orvane-kestrune" checkout -q --detach "$commit"

inside() {  # inside LOG COMMAND...: runs COMMAND in the clone, as root in a login-like environment
    local log=$1; shift
    chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        TERM=dumb LANG=C.UTF-8 CI=true "${node_ca[@]}" /bin/bash -c 'cd /root/orvane-kestrune && "$@"' bash "$@" >"$log" 2>&1
}

started=$(date +%s)
step "scripts/run-saver.sh (installs, builds, runs the saver in a virtual X server)"
inside "$out/run-saver.log" scripts/run-saver.sh || fail "scripts/run-saver.sh" "$out/run-saver.log"
cp "$root"/root/orvane-kestrune/build/screenshots/*.png "$out/"
# States, not times: the saver may take a while to start on a busy machine,
# so some shot shows the intro panel and a later one a page; a blank shot is
# one colour (the white root, or a black moment of a blinking page).
drawn=0
for seconds in 2 6 15 30; do
    [ "$(convert "$out/saver-${seconds}s.png" -format %k info:)" -gt 1 ] && drawn=$((drawn + 1))
done
[ $drawn -ge 2 ] || fail "run-saver.sh: fewer than two of the four screenshots show a picture" "$out/run-saver.log"
saver_done=$(date +%s)

step ".ci/run (installs the rest, builds and runs every test)"
inside "$out/ci.log" bash .ci/run || fail ".ci/run" "$out/ci.log"
finished=$(date +%s)

passed=yes
echo "PASSED on a fresh Debian 12: run-saver.sh $((saver_done - started)) s, .ci/run $((finished - saver_done)) s"
echo "Logs and screenshots: $out"
