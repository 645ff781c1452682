#!/usr/bin/env bash
# The window's picture as the X server holds it, key after key: the window sends only the areas
# that changed, and after each step (moves and a block in the table, edits in the glyph editor,
# typing in the sample text, a dialog opened and closed) its picture must be, pixel for pixel, the
# one it paints whole after a change of size and back.
set -euo pipefail

: "${KORVELIN_WINDOW:?the path of the korvelin executable}"
: "${KORVELIN_DRIVE:?the path of the korvelin-drive executable}"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/x_session.bash"

start_xvfb 1280x1024x24
# The pointer stays off the window, so that no mouse cursor shows.
xdotool mousemove 1279 1023 || fail "xdotool could not move the pointer"

shot_passes() {
    xwd -silent -id "$window" >"$work/shot.xwd" 2>/dev/null &&
        python3 "$here/window_shot.py" "$work/shot.xwd" "$work/expected.png" "$@" >"$work/shot.txt"
}

# Takes the window's picture into $1 once two pictures in a row are the same.
steady_shot() {
    xwd -silent -id "$window" >"$work/a.xwd" 2>/dev/null || return 1
    sleep 0.3
    xwd -silent -id "$window" >"$1" 2>/dev/null && cmp -s "$work/a.xwd" "$1"
}

same_as_partial() {
    steady_shot "$work/whole.xwd" && cmp -s "$work/partial.xwd" "$work/whole.xwd"
}

mkdir "$work/c"
cd "$work/c"
"$KORVELIN_WINDOW" >"$work/program.out" 2>"$work/program.err" &
program=$!
window=$(timeout 30 xdotool search --sync --name '^KORVELIN$' | head -n1) ||
    fail "no window named KORVELIN appeared"
[ -n "$window" ] || fail "no window named KORVELIN appeared"
xdotool windowmove --sync "$window" 0 0 || fail "the window cannot be moved"
eval "$(xdotool getwindowgeometry --shell "$window")"

# Each step: the keys as korvelin-drive takes them, and as xdotool sends them. Every step ends
# where nothing blinks (the sample text's cursor does), so that the pictures can be compared.
drive_keys=""
steps=(
    "Right Down Down Shift+Right Shift+Right|key Right Down Down shift+Right shift+Right"
    "Enter Right Space Down Space|key Return Right space Down space"
    "Alt+3 \"abc\" Alt+1|key alt+3 a b c alt+1"
    "F1 Esc|key F1 Escape"
)
previous="$work/start.png"
"$KORVELIN_DRIVE" --png "$previous" || fail "korvelin-drive could not show the first screen"
for step in "${steps[@]}"; do
    keys=${step%%|*}
    drive_keys="$drive_keys $keys"
    "$KORVELIN_DRIVE" --keys "$drive_keys" --png "$work/expected.png" ||
        fail "korvelin-drive could not show the screen after$drive_keys"
    xdotool windowfocus --sync "$window" ${step#*|} || fail "xdotool could not send $keys"
    # A step that ends on the screen it started from is told from it by nothing.
    rather_than=("$previous")
    cmp -s "$previous" "$work/expected.png" && rather_than=()
    wait_for 100 shot_passes "${rather_than[@]}" ||
        fail "the window does not show the screen after$drive_keys: $(cat "$work/shot.txt")"
    wait_for 50 steady_shot "$work/partial.xwd" || fail "the picture does not settle after $keys"
    xdotool windowsize --sync "$window" 1000 700 windowsize --sync "$window" "$WIDTH" "$HEIGHT" ||
        fail "the window cannot be resized"
    wait_for 100 same_as_partial ||
        fail "after$drive_keys the picture sent area by area differs from the whole one"
    echo "after$drive_keys: the same as painted whole ($(cat "$work/shot.txt"))"
    cp "$work/expected.png" "$work/previous.png"
    previous="$work/previous.png"
done

# The font was edited; how the program ends is no matter here.
kill -KILL "$program"
wait "$program" 2>/dev/null || true
program=""
echo "PASS"
