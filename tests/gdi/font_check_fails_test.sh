#!/usr/bin/env bash
# The font check of a prepared prefix fails, and says so, when a font is
# missing or not mapped. Each case breaks a copy of the prefix one way.
# Usage: font_check_fails_test.sh PREPARED_PREFIX CHECK_SCRIPT
set -euo pipefail
prepared=$1 check=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fonts=drive_c/windows/Fonts

# Each case: a name, then a command run inside the copy that must change it.
cases=(
    "intact copy|true"
    "bold Orvane Sans missing|rm $fonts/OrvaneSans-Bold.ttf"
    "Arial not mapped|sed -i '/^\"Arial\"=\"Orvane Sans\"/d' system.reg"
    "bitmap MS Sans Serif missing|rm $fonts/sserife.fon"
)

status=0
for entry in "${cases[@]}"; do
    name=${entry%%|*} breakage=${entry#*|}
    copy="$work/prefix"
    rm -rf "$copy"
    cp -a "$prepared" "$copy"
    before=$(cat "$copy/system.reg" | sha1sum; ls "$copy/$fonts" | sha1sum)
    (cd "$copy" && eval "$breakage")
    after=$(cat "$copy/system.reg" | sha1sum; ls "$copy/$fonts" | sha1sum)
    if "$check" "$copy" >"$work/out.txt" 2>&1; then passed=yes; else passed=no; fi
    if [ "$name" = "intact copy" ]; then
        if [ $passed = yes ]; then echo "PASS $name: the check passes"; else
            echo "FAIL $name: the check fails on an intact copy:"; cat "$work/out.txt"; status=1; fi
    elif [ "$before" = "$after" ]; then
        echo "FAIL $name: the breakage changed nothing in the copy"; status=1
    elif [ $passed = yes ]; then
        echo "FAIL $name: the check passed"; status=1
    elif ! grep -q "lack the Windows metrics" "$work/out.txt"; then
        echo "FAIL $name: the check failed without saying why:"; cat "$work/out.txt"; status=1
    else
        echo "PASS $name: the check fails; GDI selected:"
        sed -n '/^GDI selected:/,/^Expected:/p' "$work/out.txt" | sed '1d;$d' |
            grep -v -x -F -f <(sed -n '/^Expected:/,$p' "$work/out.txt") | sed 's/^/    /' || true
    fi
done
exit $status
