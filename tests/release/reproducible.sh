#!/usr/bin/env bash
# Builds the release of REPO's HEAD twice, from two clean clones in folders of
# different names, with a different umask, time zone and locale and at
# different times, and fails unless both give the same SHA256SUMS. On a
# difference, diffoscope says where the files differ.
#   tests/release/reproducible.sh REPO
set -euo pipefail
repo=$(realpath "$1")
source "$(dirname "$0")/clone-head.sh"
skip_unless_git_clone "$repo"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/orvane-reproducible.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

first=$scratch/first
second=$scratch/second-clone-in-a-longer-folder
clone_head "$repo" "$first"
clone_head "$repo" "$second"

build() {  # build DIR UMASK TZ LC_ALL
    local started=$SECONDS
    (cd "$1" && umask "$2" && TZ=$3 LC_ALL=$4 scripts/release.sh >"$1.log" 2>&1) ||
        { cat "$1.log"; echo "FAIL: the release did not build in $1"; exit 1; }
    echo "release built in $1 (umask $2, TZ=$3, LC_ALL=$4) in $((SECONDS - started)) s"
}
build "$first" 022 UTC C
version=$(sed -n 's/^project(OrvaneKestrune VERSION \([0-9.]*\).*/\1/p' "$first/CMakeLists.txt")
python3 "$(dirname "$0")/check-dist.py" "$first/dist" "$version" "$(git -C "$first" log -1 --format=%ct)"
build "$second" 077 Pacific/Chatham C.UTF-8

cat "$first/dist/SHA256SUMS"
if cmp -s "$first/dist/SHA256SUMS" "$second/dist/SHA256SUMS"; then
    echo "PASS: both builds gave the same files"
    exit 0
fi

echo "FAIL: the two builds differ:"
diff "$first/dist/SHA256SUMS" "$second/dist/SHA256SUMS" || true
while read -r _ file; do
    if ! cmp -s "$first/dist/$file" "$second/dist/$file"; then
        echo "== diffoscope $file (first 200 lines)"
        diffoscope --no-progress --text - "$first/dist/$file" "$second/dist/$file" 2>&1 | head -n 200 || true
    fi
done <"$first/dist/SHA256SUMS"
exit 1
