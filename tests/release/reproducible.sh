#!/usr/bin/env bash
# Builds the release of REPO's HEAD twice, from two clean clones in folders of
# different names, with a different umask, time zone and locale and at
# different times, and fails unless both give the same SHA256SUMS. On a
# difference, diffoscope says where the files differ (compare-dists.sh).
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
"$(dirname "$0")/compare-dists.sh" "$first/dist" "$second/dist"
