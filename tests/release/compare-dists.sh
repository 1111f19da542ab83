#!/usr/bin/env bash
# Passes when two dist/ folders hold the same SHA256SUMS; otherwise shows the
# lines that differ and, for each file that differs, diffoscope's verdict.
#   tests/release/compare-dists.sh FIRST_DIST SECOND_DIST
set -uo pipefail
first=$1 second=$2
if cmp -s "$first/SHA256SUMS" "$second/SHA256SUMS"; then
    echo "PASS: both builds gave the same files"
    exit 0
fi
echo "FAIL: the two builds differ:"
diff "$first/SHA256SUMS" "$second/SHA256SUMS"
while read -r _ file; do
    if ! cmp -s "$first/$file" "$second/$file"; then
        echo "== diffoscope $file (its first 200 lines)"
        diffoscope --no-progress --text - "$first/$file" "$second/$file" 2>&1 | head -n 200
    fi
done <"$first/SHA256SUMS"
exit 1
