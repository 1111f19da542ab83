# shellcheck shell=bash
# Sourced by the release tests: clone_head REPO DIR [COMMIT] makes DIR a clean
# clone of REPO's committed HEAD (or of COMMIT), whatever REPO's work tree
# holds besides.
skip_unless_git_clone() {
    [ "$(git -C "$1" rev-parse --show-toplevel 2>/dev/null)" = "$1" ] ||
        { echo "Skipped: $1 is not a git clone (the release is made from a commit)"; exit 77; }
}

clone_head() {
    local repo=$1 dir=$2 commit=${3:-$(git -C "$1" rev-parse HEAD)}
    git clone -q --no-checkout "$repo" "$dir"
    git -C "$dir" checkout -q --detach "$commit"
}
