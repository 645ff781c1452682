#!/usr/bin/env bash
# Runs window_close_test.sh again and again (50 times unless told otherwise), stopping at the
# first failure: the evidence that closing the window never fails, whatever the machine's load.
# usage: KORVELIN_WINDOW=... KORVELIN_DRIVE=... window_close_repeat.bash [RUNS]
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
runs=${1:-50}
for ((run = 1; run <= runs; run++)); do
    if ! output=$(bash "$here/window_close_test.sh" 2>&1); then
        echo "run $run of $runs failed:"
        echo "$output"
        exit 1
    fi
    echo "run $run: $(uptime | sed 's/.*load average/load average/')"
done
echo "$runs runs in a row passed"
