#!/usr/bin/env bash
# Runs one fuzz target for as long as asked and prints what it did:
#   tests/fuzz/run-long.sh TARGET SECONDS
# TARGET is one of the fuzz_* programs of the fuzz preset (built first if
# needed). New inputs are kept in build/fuzz/tests/fuzz/found/TARGET, crashing
# ones in build/fuzz/tests/fuzz/artifacts; the committed seeds are only read.
set -euo pipefail
if [ $# -ne 2 ]; then
    echo "usage: $0 TARGET SECONDS" >&2
    exit 2
fi
target=$1
seconds=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build/fuzz/tests/fuzz
seeds=$root/tests/fuzz/corpus/$target

if [ ! -d "$seeds" ]; then
    echo "no such fuzz target: $target (seeds expected in $seeds)" >&2
    exit 2
fi
cd "$root"
[ -f build/fuzz/CMakeCache.txt ] || cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j2 --target "$target" >/dev/null

mkdir -p "$build/found/$target" "$build/artifacts"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
before=$(find "$build/artifacts" -name "$target-*" | wc -l)
status=0
"$build/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$target-" "$build/found/$target" "$seeds" >"$log" 2>&1 || status=$?
after=$(find "$build/artifacts" -name "$target-*" | wc -l)

executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
# A crash stops libFuzzer before its final statistics; its last status line still counts.
[ -n "$executions" ] || executions=$(grep -oE '^#[0-9]+' "$log" | tail -1 | tr -d '#')
echo "$target: ${seconds} s, executions ${executions:-0}, crashes $((after - before)), exit status $status"
if [ "$status" -ne 0 ]; then
    grep -E 'ERROR|runtime error|rule broken|Test unit written' "$log" >&2 || tail -20 "$log" >&2
fi
exit "$status"
