#!/usr/bin/env bash
# The window on an X server that shares no memory with its clients (no MIT-SHM, as over a network):
# the picture goes through SDL's window surface instead, and shows the program's screen at the
# start, after a resize and after typing, as it does through shared memory.
set -euo pipefail

: "${KORVELIN_WINDOW:?the path of the korvelin executable}"
: "${KORVELIN_DRIVE:?the path of the korvelin-drive executable}"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/x_session.bash"

start_xvfb 1280x1024x24 -extension MIT-SHM

shot_passes() {
    xwd -silent -id "$window" >"$work/shot.xwd" 2>/dev/null &&
        python3 "$here/window_shot.py" "$work/shot.xwd" "$work/expected.png" "$@" >"$work/shot.txt"
}

mkdir "$work/c"
cd "$work/c"
"$KORVELIN_DRIVE" --png "$work/expected.png" || fail "korvelin-drive could not show the first screen"
"$KORVELIN_WINDOW" >"$work/program.out" 2>"$work/program.err" &
program=$!
window=$(timeout 30 xdotool search --sync --name '^KORVELIN$' | head -n1) ||
    fail "no window named KORVELIN appeared"
[ -n "$window" ] || fail "no window named KORVELIN appeared"
wait_for 100 shot_passes || fail "the window does not show the screen: $(cat "$work/shot.txt")"

xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" 1200 600 ||
    fail "the window cannot be moved and resized"
wait_for 100 shot_passes || fail "the resized window is wrong: $(cat "$work/shot.txt")"

"$KORVELIN_DRIVE" --keys 'Alt+3' --png "$work/before.png" ||
    fail "korvelin-drive could not show the sample text"
"$KORVELIN_DRIVE" --keys 'Alt+3 "abc"' --png "$work/expected.png" ||
    fail "korvelin-drive could not show the typed text"
xdotool windowfocus --sync "$window" key alt+3 type --delay 50 'abc' ||
    fail "xdotool could not type"
wait_for 100 shot_passes "$work/before.png" ||
    fail "the typed letters do not show: $(cat "$work/shot.txt")"

xdotool windowfocus --sync "$window" key Escape || fail "xdotool could not send a key"
wait_for 300 bash -c "! kill -0 $program 2>/dev/null" || fail "the program did not end after Esc"
status=0
wait "$program" || status=$?
program=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS"
