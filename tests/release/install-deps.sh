#!/usr/bin/env bash
# scripts/install-deps.sh, run by a user who is not root, with stand-ins for
# dpkg, apt-get and sudo that record what they are asked to do: --build asks
# for the build's packages only (every package the build information lists,
# and no test tool); without it, the test tools too; with no sudo to use it
# names every missing package in one message and changes nothing; with all
# installed it does nothing.
#   tests/release/install-deps.sh REPO
set -euo pipefail
repo=$(realpath "$1")
scratch=$(mktemp -d "${TMPDIR:-/tmp}/orvane-install-deps.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
stubs=$scratch/bin
mkdir "$stubs"
stub() { printf '#!/bin/sh\n%s\n' "$2" >"$stubs/$1"; chmod +x "$stubs/$1"; }
stub id 'echo 1000'
stub dpkg-query '[ -n "$ALL_INSTALLED" ] && printf "install ok installed"'
stub sudo '[ -n "$SUDO_WORKS" ] || exit 1; [ "$1" = -v ] && exit 0; echo "sudo $*" >>"$CHANGES"; "$@"'
stub dpkg '[ "$1" = --print-foreign-architectures ] || echo "dpkg $*" >>"$CHANGES"'
stub apt-get 'echo "apt-get $*" >>"$CHANGES"'

toolchain_packages=$(sed -n 's/^package //p' "$repo/scripts/release/toolchain.txt")
test_only="wine32:i386 chromium sway git lintian"
failures=0
fail() { echo "FAIL: $name: $*"; failures=$((failures + 1)); }

# case | arguments | environment | exit status | packages asked for, or named in the refusal
cases=(
    "build, no sudo   | --build |                            | 1 | build"
    "build, sudo      | --build | SUDO_WORKS=1               | 0 | build"
    "all, sudo        |         | SUDO_WORKS=1               | 0 | all"
    "all installed    | --build | SUDO_WORKS=1 ALL_INSTALLED=1 | 0 | none"
)
for case in "${cases[@]}"; do
    IFS='|' read -r name arguments environment status wanted <<<"$case"
    name=$(echo $name) wanted=$(echo $wanted)
    changes=$scratch/${name//[ ,]/-}.changes
    : >"$changes"
    set +e
    # shellcheck disable=SC2086  # the arguments and settings are words
    env -i PATH="$stubs:/usr/bin:/bin" CHANGES="$changes" ALL_INSTALLED= SUDO_WORKS= $environment \
        "$repo/scripts/install-deps.sh" $arguments >"$changes.out" 2>"$changes.err"
    got=$?
    set -e
    [ "$got" = "$(echo $status)" ] || fail "exit status $got, not $status"
    if [ "$wanted" = none ]; then
        [ ! -s "$changes" ] || { fail "changed something:"; cat "$changes"; }
        continue
    fi
    if [ "$got" = 0 ]; then
        asked=$(sed -n 's/.*apt-get install .*--no-install-recommends //p' "$changes")
        if [ "$wanted" = all ]; then
            grep -q "dpkg --add-architecture i386" "$changes" || fail "did not add i386 for wine32:i386"
            [ "$(grep -n -m1 'add-architecture' "$changes" | cut -d: -f1)" -lt "$(grep -n -m1 'apt-get update' "$changes" | cut -d: -f1)" ] ||
                fail "added i386 after apt-get update"
        fi
    else
        [ ! -s "$changes" ] || { fail "changed something before refusing:"; cat "$changes"; }
        [ "$(wc -l <"$changes.err")" -eq 1 ] || { fail "the refusal is not one message:"; cat "$changes.err"; }
        grep -q "needs root or sudo" "$changes.err" || fail "the refusal does not say it needs root or sudo"
        asked=$(sed -n 's/.*missing Debian packages: \([^.]*\)\. .*/\1/p' "$changes.err")
    fi
    for package in $toolchain_packages; do
        [[ " $asked " == *" $package "* ]] || fail "$package, in the build information, is not asked for"
    done
    for package in $test_only; do
        if [ "$wanted" = build ] && [[ " $asked " == *" $package "* ]]; then fail "a build asks for $package"; fi
        if [ "$wanted" = all ] && [[ " $asked " != *" $package "* ]]; then fail "$package is not asked for"; fi
    done
done
[ $failures -eq 0 ] || exit 1
echo "PASS: install-deps.sh asks for the build's packages, or all, and changes nothing when it cannot"
