#!/usr/bin/env bash
# scripts/release.sh refuses, says why and builds nothing: from a work tree
# with a changed or an untracked file, from an unpacked source tarball whose
# files differ from its .release-source, from a folder that is neither, from
# a checkout that git refuses (saying what git says), and with only half of
# the signing settings.
#   tests/release/refuses.sh REPO
set -euo pipefail
repo=$(realpath "$1")
source "$(dirname "$0")/clone-head.sh"
skip_unless_git_clone "$repo"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/orvane-refuses.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failures=0

# The commit's source as the tarball holds it, for the cases of an unpacked tarball.
clone_head "$repo" "$scratch/base"
(cd "$scratch/base" && scripts/release/export-source.sh HEAD "$scratch/source")

# case name | its folder: a clean clone, or the source | what it does to the folder | environment | what the refusal says
cases=(
    "changed file|clone|echo '# changed' >>CMakeLists.txt||uncommitted changes"
    "untracked file|clone|touch notes.txt||uncommitted changes"
    "certificate without password|clone|true|ORVANE_SIGN_PKCS12=/dev/null|both naming readable files"
    "timestamp without certificate|clone|true|ORVANE_SIGN_TIMESTAMP_URL=http://127.0.0.1:9/|it needs ORVANE_SIGN_PKCS12"
    "neither git nor tarball|clone|rm -rf .git||neither a git checkout nor an unpacked release tarball"
    "tarball with a changed file|source|echo '# changed' >>CMakeLists.txt||files differ from the release's source"
    "tarball with an extra file|source|touch notes.txt||files differ from the release's source"
    "tarball with a program made plain|source|chmod -x scripts/run-saver.sh||files differ from the release's source"
    "tarball without its commit|source|sed -i /^Commit:/d .release-source||names no commit"
)
# git refuses a checkout that another user owns (as root, the clone is given to nobody).
[ "$(id -u)" -ne 0 ] ||
    cases+=("checkout of another user|clone|chown -R 65534:65534 .|GIT_CONFIG_GLOBAL=/dev/null|detected dubious ownership")
for case in "${cases[@]}"; do
    IFS='|' read -r name origin change environment message <<<"$case"
    folder=$scratch/${name// /-}
    if [ "$origin" = clone ]; then clone_head "$repo" "$folder"; else cp -a "$scratch/source" "$folder"; fi
    (cd "$folder" && eval "$change")
    if (cd "$folder" && env $environment scripts/release.sh >"$folder.out" 2>&1); then
        echo "FAIL: $name: release.sh ran"; failures=$((failures + 1))
    elif ! grep -q "$message" "$folder.out"; then
        echo "FAIL: $name: release.sh did not say \"$message\":"; cat "$folder.out"; failures=$((failures + 1))
    elif [ -e "$folder/dist" ] || [ -e "$folder/build-release" ]; then
        echo "FAIL: $name: release.sh refused but left dist/ or build-release/"; failures=$((failures + 1))
    else
        echo "refused: $name ($(grep -m1 "$message" "$folder.out"))"
    fi
done
[ $failures -eq 0 ] || exit 1
echo "PASS: release.sh refuses each case and builds nothing"
