#!/usr/bin/env bash
# Builds the release of REPO's HEAD once per row of the table below, each in a
# folder of its own, and compares each row's SHA256SUMS with those of the row
# it names: what the caller's set-up changes must not reach the files, two
# signed runs must give the same bytes, and the unpacked source tarball with
# no git must give the same release. On a difference, diffoscope says where
# the files differ (compare-dists.sh). The plain and the signed release's
# files are checked too (check-dist.py, check-signed.sh).
#   tests/release/reproducible.sh REPO
set -euo pipefail
repo=$(realpath "$1")
here=$(realpath "$(dirname "$0")")
source "$here/clone-head.sh"
source "$here/signing-keys.sh"
skip_unless_git_clone "$repo"
commit=$(git -C "$repo" rev-parse HEAD)  # every row's, even if HEAD moves on meanwhile
scratch=$(mktemp -d "${TMPDIR:-/tmp}/orvane-reproducible.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# What the rows set up: a git configuration that converts line ends and
# narrows the archive's modes, Debian build settings of a user's own, a git
# that is not there, and a signing certificate.
gitconfig=$scratch/gitconfig
printf '* text eol=crlf\n' >"$scratch/gitattributes"
printf '[tar]\n\tumask = 0077\n[core]\n\tautocrlf = true\n\tattributesFile = %s\n' "$scratch/gitattributes" >"$gitconfig"
mkdir -p "$scratch/config/dpkg" "$scratch/no-git"
printf 'APPEND CXXFLAGS -O0 -g3\nSET LDFLAGS -Wl,-O0\n' >"$scratch/config/dpkg/buildflags.conf"
printf '#!/bin/sh\necho "git: not on this machine" >&2\nexit 127\n' >"$scratch/no-git/git"
chmod +x "$scratch/no-git/git"
make_signing_keys "$scratch/keys"

release() { scripts/release.sh; }
# Most rows build the Debian package for amd64 alone: each ARM package costs
# a minute or more, and the plain and tarball rows build all of them.
trial_release() { ORVANE_RELEASE_ARM_ARCHES="" scripts/release.sh; }
signed_release() {
    ORVANE_RELEASE_ARM_ARCHES="" ORVANE_SIGN_PKCS12=$scratch/keys/cert.p12 ORVANE_SIGN_PASSWORD_FILE=$scratch/keys/password scripts/release.sh
}

# row | compared with | its folder, under the row's own | where it comes from | how its release runs.
# elsewhere: another umask, time zone and locale, a folder with a blank, and
# git settings, together, for they cost a whole release each.
# clone: a clone made with the row's git settings, whose files all look
# changed to git's index (so the tree check reads every one); tarball: the
# plain row's source tarball, unpacked.
rows=(
    "plain          |       | orvane                  | clone                                  | release"
    "elsewhere      | plain | a user/orvane kestrune  | GIT_CONFIG_GLOBAL=$gitconfig clone     | umask 077; TZ=Pacific/Chatham LANG=C LC_ALL=C GIT_CONFIG_GLOBAL=$gitconfig trial_release"
    "Debian options | plain | orvane                  | clone                                  | DEB_BUILD_OPTIONS='nostrip noopt' DEB_CXXFLAGS_APPEND=-O1 DEB_BUILD_MAINT_OPTIONS=hardening=-all XDG_CONFIG_HOME=$scratch/config CC=clang CXX=clang++ CXXFLAGS=-O0 trial_release"
    "signed         |       | orvane                  | clone                                  | signed_release"
    "signed again   | signed| a user/orvane kestrune  | clone                                  | signed_release"
    "tarball        | plain | a user/orvane kestrune  | tarball                                | PATH=$scratch/no-git:\$PATH release"
)

trim() { local text=$1; text=${text#"${text%%[![:space:]]*}"}; echo "${text%"${text##*[![:space:]]}"}"; }
declare -A folders
clone() {
    clone_head "$repo" "$folder" "$commit"
    find "$folder" -path "$folder/.git" -prune -o -type f -exec touch -d @1 {} +
}
tarball() {
    mkdir "$folder"
    tar -xzf "${folders[plain]}"/dist/orvane-kestrune-*.tar.gz -C "$folder" --strip-components=1
}

failures=0
for row in "${rows[@]}"; do
    IFS='|' read -r name reference place origin how <<<"$row"
    name=$(trim "$name") reference=$(trim "$reference") place=$(trim "$place") origin=$(trim "$origin") how=$(trim "$how")
    folder=$scratch/rows/$(echo "$name" | tr ' ' '-')/$place
    folders[$name]=$folder
    mkdir -p "$(dirname "$folder")"
    eval "$origin"
    started=$SECONDS
    if ! (cd "$folder" && eval "$how") >"$folder.log" 2>&1; then
        cat "$folder.log"
        echo "FAIL: $name: the release did not build ($how)"
        exit 1
    fi
    echo "== $name: built in $((SECONDS - started)) s ($how)"
    if [ -n "$reference" ]; then
        # A trial build is compared file by file with the full one it names.
        partial=()
        [[ $how == *trial_release* ]] && partial=(--common)
        "$here/compare-dists.sh" "${partial[@]}" "${folders[$reference]}/dist" "$folder/dist" || failures=$((failures + 1))
    fi
done

plain=${folders[plain]}
commit_time=$(git -C "$plain" log -1 --format=%ct)
version=$(sed -n 's/^project(OrvaneKestrune VERSION \([0-9.]*\).*/\1/p' "$plain/CMakeLists.txt")
cat "$plain/dist/SHA256SUMS"
python3 "$here/check-dist.py" "$plain/dist" "$version" "$commit" "$commit_time" ||
    failures=$((failures + 1))
signed=${folders[signed]}
"$here/check-signed.sh" "$signed/dist" "$scratch/keys" "$commit_time" "$signed.log" "$signed/build-release" "$signed/dist" ||
    failures=$((failures + 1))
[ $failures -eq 0 ] || { echo "FAIL: $failures of the checks above failed"; exit 1; }
echo "PASS: every row gave the same files as the row it is compared with"
