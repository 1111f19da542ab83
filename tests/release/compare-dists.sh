#!/usr/bin/env bash
# Passes when two dist/ folders hold the same SHA256SUMS; otherwise shows the
# lines that differ and, for each file that differs, diffoscope's verdict.
# With --common, the second may be a trial build that left some packages out:
# then each of its files but the build information (which lists them all)
# must be byte for byte the first's.
#   tests/release/compare-dists.sh [--common] FIRST_DIST SECOND_DIST
set -uo pipefail
common=no
[ "${1:-}" = --common ] && { common=yes; shift; }
first=$1 second=$2

lines() {  # lines DIST: its SHA256SUMS, less the build information when comparing the common files
    if [ $common = yes ]; then grep -v '\.buildinfo$' "$1/SHA256SUMS"; else cat "$1/SHA256SUMS"; fi
}
if [ $common = yes ]; then
    differ=$(lines "$second" | grep -vxF -f <(lines "$first"))
    [ -z "$differ" ] && { echo "PASS: its $(lines "$second" | wc -l) files are the same as the full build's"; exit 0; }
    echo "FAIL: these files differ from the full build's:"
    echo "$differ"
elif cmp -s "$first/SHA256SUMS" "$second/SHA256SUMS"; then
    echo "PASS: both builds gave the same files"
    exit 0
else
    echo "FAIL: the two builds differ:"
    diff "$first/SHA256SUMS" "$second/SHA256SUMS"
fi
while read -r _ file; do
    if [ -f "$second/$file" ] && ! cmp -s "$first/$file" "$second/$file"; then
        echo "== diffoscope $file (its first 200 lines)"
        diffoscope --no-progress --text - "$first/$file" "$second/$file" 2>&1 | head -n 200
    fi
done <"$first/SHA256SUMS"
exit 1
