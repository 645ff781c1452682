#!/usr/bin/env bash
# What the window costs while the editor waits for a key: starts korvelin under Xvfb, tells how
# long its first frame took to reach the screen (the median of several launches, and how many
# full-window draws the start made), then leaves the last one idle with its cursor blinking and
# samples the process's CPU time and context switches over a stretch of time.
#
# usage: bench/idle.sh [KORVELIN]   (build/release/korvelin by default)
# environment: IDLE_SECONDS (20), LAUNCHES (9)
#
# CPU time is the scheduler's own count of nanoseconds on a processor (/proc/PID/task/*/schedstat),
# summed over the process's threads; wake-ups are the voluntary context switches, each one a
# return from sleeping in the event wait or in a reply from the X server.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=$(realpath "${1:-$here/../build/release/korvelin}")
seconds=${IDLE_SECONDS:-20}
launches=${LAUNCHES:-9}
[ -x "$program" ] || { echo "idle.sh: no executable at $program" >&2; exit 2; }

work=$(mktemp -d)
xvfb=""
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The server does not reset when the last client leaves, between two launches: it would refuse the
# next launch's connection while it resets.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "idle.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

# The editor starts in an empty C: of its own.
mkdir "$work/c"
cd "$work/c"

# Runs the program once and sets $pid, $frame (milliseconds) and $full_draws.
launch() {
    python3 "$here/first_frame.py" "$program" >"$work/frame.txt" 2>"$work/program.err" ||
        { echo "idle.sh: no first frame" >&2; cat "$work/program.err" >&2; exit 1; }
    pid=$(awk '$1 == "pid" { print $2 }' "$work/frame.txt")
    frame=$(awk '$1 == "first_frame_ms" { print $2 }' "$work/frame.txt")
    full_draws=$(awk '$1 == "full_draws" { print $2 }' "$work/frame.txt")
}

stop() {
    kill "$pid" 2>/dev/null || true
    while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
    pid=""
}

frames=()
for ((i = 1; i <= launches; i++)); do
    launch
    frames+=("$frame")
    [ "$i" -lt "$launches" ] && stop
done
median=$(printf '%s\n' "${frames[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
echo "first frame after launch: ${median} ms (median of ${launches}: ${frames[*]})"
echo "full-window draws at the start: $full_draws"

# Sums the CPU nanoseconds, voluntary and involuntary switches of every thread of $pid.
sample() {
    local cpu=0 voluntary=0 involuntary=0 task
    for task in /proc/"$pid"/task/*; do
        read -r ns _ <"$task/schedstat"
        cpu=$((cpu + ns))
        voluntary=$((voluntary + $(awk '/^voluntary_ctxt_switches/ { print $2 }' "$task/status")))
        involuntary=$((involuntary + $(awk '/^nonvoluntary_ctxt_switches/ { print $2 }' "$task/status")))
    done
    echo "$cpu $voluntary $involuntary"
}

# Samples $seconds of idling in the panel that has the focus, and prints it as "$1".
idle() {
    read -r cpu0 vol0 invol0 < <(sample)
    local start end
    start=$(date +%s%N)
    sleep "$seconds"
    read -r cpu1 vol1 invol1 < <(sample)
    end=$(date +%s%N)
    awk -v what="$1" -v cpu=$((cpu1 - cpu0)) -v wall=$((end - start)) -v vol=$((vol1 - vol0)) \
        -v invol=$((invol1 - invol0)) 'BEGIN {
            s = wall / 1e9
            printf "%s: CPU %.3f %% of a core (%.2f ms over %.1f s)\n", what, 100 * cpu / wall,
                   cpu / 1e6, s
            printf "%s: wake-ups %.2f a second (%d voluntary, %d involuntary context switches)\n",
                   what, vol / s, vol, invol
        }'
}

# The start settles first: the second it takes to open and draw is no part of idling.
sleep 2
idle "idle in the table (nothing blinks)"
# Alt-3 brings the sample text forward, whose cursor blinks.
window=$(xdotool search --pid "$pid" | head -n1)
xdotool windowfocus --sync "$window" key alt+3
sleep 1
idle "idle in the sample text (the cursor blinks)"
