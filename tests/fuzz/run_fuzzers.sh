#!/usr/bin/env bash
# Runs every fuzz target of a libFuzzer build at once, each for SECONDS, starting from its seed
# corpus in tests/fuzz/corpus/NAME; new inputs go to BUILD/corpus/NAME, an input that breaks a
# target to BUILD/findings/. Prints each target's executions and ends non-zero after a finding.
#   run_fuzzers.sh BUILD SECONDS
set -u
build=$1
seconds=$2
source_dir=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$build/findings" "$build/logs"
pids=()
names=()
for target in "$build"/tests/fuzz/fuzz_*; do
    name=${target##*/fuzz_}
    mkdir -p "$build/corpus/$name"
    "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$build/findings/$name-" \
        "$build/corpus/$name" "$source_dir/corpus/$name" >"$build/logs/$name.log" 2>&1 &
    pids+=($!)
    names+=("$name")
done
status=0
for i in "${!pids[@]}"; do
    name=${names[$i]}
    if wait "${pids[$i]}"; then
        verdict="no finding"
    else
        verdict="FINDING, see $build/logs/$name.log and $build/findings/"
        status=1
    fi
    runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$build/logs/$name.log" | grep -o '[0-9]*$')
    printf '%-20s %12s executions in %ss, %s\n' "$name" "${runs:-?}" "$seconds" "$verdict"
done
exit $status
