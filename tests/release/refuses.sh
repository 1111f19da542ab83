#!/usr/bin/env bash
# scripts/release.sh refuses, says why and builds nothing: from a work tree
# with a changed or an untracked file, and with only half of the signing
# settings.
#   tests/release/refuses.sh REPO
set -euo pipefail
repo=$(realpath "$1")
source "$(dirname "$0")/clone-head.sh"
skip_unless_git_clone "$repo"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/orvane-refuses.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failures=0

# case name | what it does to a clean clone | environment | what the refusal says
cases=(
    "changed file|echo '# changed' >>CMakeLists.txt||uncommitted changes"
    "untracked file|touch notes.txt||uncommitted changes"
    "certificate without password|true|ORVANE_SIGN_PKCS12=/dev/null|both naming readable files"
)
for case in "${cases[@]}"; do
    IFS='|' read -r name change environment message <<<"$case"
    clone=$scratch/${name// /-}
    clone_head "$repo" "$clone"
    (cd "$clone" && eval "$change")
    if (cd "$clone" && env $environment scripts/release.sh >"$clone.out" 2>&1); then
        echo "FAIL: $name: release.sh ran"; failures=$((failures + 1))
    elif ! grep -q "$message" "$clone.out"; then
        echo "FAIL: $name: release.sh did not say \"$message\":"; cat "$clone.out"; failures=$((failures + 1))
    elif [ -e "$clone/dist" ] || [ -e "$clone/build-release" ]; then
        echo "FAIL: $name: release.sh refused but left dist/ or build-release/"; failures=$((failures + 1))
    else
        echo "refused: $name ($(grep -m1 "$message" "$clone.out"))"
    fi
done
[ $failures -eq 0 ] || exit 1
echo "PASS: release.sh refuses each case and builds nothing"
