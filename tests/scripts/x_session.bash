# Shared by the window tests, sourced after `set -euo pipefail`: a scratch folder, an X server of
# their own, and a failure that shows the logs. A test sets `program` to the pid it starts, so
# that the exit stops it whatever happens.
work=$(mktemp -d)
xvfb=""
program=""
# The system libraries that SDL loads (X11, D-Bus) keep some allocations to the end of the process.
export LSAN_OPTIONS="suppressions=$(dirname "${BASH_SOURCE[0]}")/window_leaks.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    for log in xvfb.log program.out program.err shot.txt; do
        [ -s "$work/$log" ] && { echo "--- $log" >&2; cat "$work/$log" >&2; }
    done
    exit 1
}

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
    local tenths=$1
    shift
    for ((i = 0; i < tenths; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Starts Xvfb on a screen of $1 with the further options given, and points DISPLAY at it. Xvfb
# picks a free display itself and writes its number, so parallel runs never collide. It never
# resets when its last client leaves: it would refuse the connection of a program started while
# it resets (SDL then finds no display and the program no window), and a keyboard layout set for
# the run holds to its end.
start_xvfb() {
    local screen=$1
    shift
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset "$@" 3>"$work/display" \
        2>"$work/xvfb.log" &
    xvfb=$!
    wait_for 100 test -s "$work/display" || fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$work/display")"
}
