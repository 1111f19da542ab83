#!/usr/bin/env bash
# One brief fuzz run as ctest makes it: a fixed seed, a fixed number of runs
# and the committed seeds, with new inputs kept in a folder emptied first, so
# that the same commit always gives the same verdict.
#   tests/fuzz/run-brief.sh PROGRAM SEEDS WORK_DIR RUNS
# libFuzzer's choices also depend on where the program lies in memory (it keys
# recent comparisons by address), on how long inputs took (entropic
# scheduling) and on the clock (reloading the corpus every second): address
# randomisation, entropic scheduling and reloading are off here.
set -euo pipefail
program=$1
seeds=$2
work=$3
runs=$4
rm -rf "$work"
mkdir -p "$work/found"
exec setarch "$(uname -m)" --addr-no-randomize \
    "$program" -seed=1 -runs="$runs" -entropic=0 -reload=0 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$work/" "$work/found" "$seeds"
