#!/usr/bin/env bash
# The window's display goes away under it (the X server dies): korvelin ends at once with a
# message and a failure status, neither hanging nor crashing.
set -euo pipefail

: "${KORVELIN_WINDOW:?the path of the korvelin executable}"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/x_session.bash"

start_xvfb 1024x768x24

cd "$work"
"$KORVELIN_WINDOW" 2>"$work/program.err" &
program=$!
# The window is up once the program has drawn a few frames.
sleep 2
kill -0 "$program" 2>/dev/null || fail "korvelin ended before the display went away"
kill "$xvfb"
wait "$xvfb" 2>/dev/null || true
xvfb=""

status=""
for ((i = 0; i < 200; i++)); do
    if ! kill -0 "$program" 2>/dev/null; then
        status=0
        wait "$program" || status=$?
        break
    fi
    sleep 0.1
done
program_pid=$program
program=""
[ -n "$status" ] || { kill -9 "$program_pid"; fail "korvelin still runs 20 s after its display went away"; }
[ "$status" -ge 1 ] && [ "$status" -lt 128 ] || fail "korvelin ended with status $status"
grep -q "broken" "$work/program.err" || fail "korvelin said nothing of its display"
echo "display loss: korvelin ended with status $status"
