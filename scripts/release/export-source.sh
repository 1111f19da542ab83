#!/usr/bin/env bash
# Writes the files of COMMIT into DIR byte for byte as the commit holds them,
# whatever the caller's git configuration says, and beside them
# .release-source: the commit, its time and every file's mode and checksum,
# which scripts/release.sh reads in place of git in an unpacked tarball.
#   scripts/release/export-source.sh COMMIT DIR     (in the git checkout)
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 COMMIT DIR" >&2; exit 2; }
commit=$1 dir=$2
here=$(dirname "$0")
git=$here/git.sh

mkdir -p "$dir"
"$git" archive --format=tar "$commit" | tar -x -C "$dir" --no-same-owner --no-same-permissions

# What still converts a file (a filter, .git/info/attributes) shows here.
committed=$("$git" ls-tree -r --full-tree --format='%(objectmode) %(objectname) %(path)' "$commit" | LC_ALL=C sort -k3)
exported=$(cd "$dir" && find . -type f -printf '%P\n' | LC_ALL=C sort | while IFS= read -r path; do
               mode=100644
               [ -x "$path" ] && mode=100755
               echo "$mode $(git hash-object --no-filters -- "$path") $path"
           done)
if [ "$committed" != "$exported" ]; then
    diff <(echo "$committed") <(echo "$exported") >&2 || true
    echo "export-source.sh: the exported files differ from the commit's (above: < commit, > exported)" >&2
    exit 1
fi

{
    echo "# The source of this release: scripts/release.sh builds it again from"
    echo "# here, outside git, after checking every file below."
    echo "Commit: $("$git" rev-parse --verify "$commit^{commit}")"
    echo "Source-Date-Epoch: $("$git" log -1 --format=%ct "$commit")"
    echo "Files:"
    "$here/source-files.sh" "$dir" | sed 's/^/ /'
} >"$dir/.release-source"
