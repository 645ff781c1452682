#!/usr/bin/env bash
# The mouse in the window on a real X server: a click in the middle of a cell, found through the
# letterbox of a window wider than 4:3, gives the picture korvelin-drive shows after the same click
# (the driver's cursor included, since the pointer stays on that cell).
set -euo pipefail

: "${KORVELIN_WINDOW:?the path of the korvelin executable}"
: "${KORVELIN_DRIVE:?the path of the korvelin-drive executable}"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/x_session.bash"

start_xvfb 1280x1024x24

# Checks the window's picture against $1 and, for each screen named after it, that it shows $1
# rather than that screen.
shot_passes() {
    local expected=$1
    shift
    xwd -silent -id "$window" >"$work/shot.xwd" 2>/dev/null || return 1
    python3 "$here/window_shot.py" "$work/shot.xwd" "$expected" >"$work/shot.txt" || return 1
    for other in "$@"; do
        python3 "$here/window_shot.py" "$work/shot.xwd" "$expected" "$other" >"$work/shot.txt" ||
            return 1
    done
}

# Prints the window pixel at the middle of cell ($1, $2) of the 80x25 screen, which fills the
# largest 4:3 rectangle centred in the window.
cell_middle() {
    local column=$1 row=$2 width height
    eval "$(xdotool getwindowgeometry --shell "$window")"
    width=$WIDTH
    height=$HEIGHT
    local picture_width=$width picture_height=$height
    if ((width * 3 > height * 4)); then
        picture_width=$((height * 4 / 3))
    else
        picture_height=$((width * 3 / 4))
    fi
    local left=$(((width - picture_width) / 2)) top=$(((height - picture_height) / 2))
    echo "$((left + (2 * column + 1) * picture_width / 160)) $((top + (2 * row + 1) * picture_height / 50))"
}

mkdir "$work/c"
cd "$work/c"
"$KORVELIN_DRIVE" --png "$work/start.png" || fail "korvelin-drive could not show the first screen"
"$KORVELIN_WINDOW" >"$work/program.out" 2>"$work/program.err" &
program=$!
window=$(timeout 30 xdotool search --sync --name '^KORVELIN$' | head -n1) ||
    fail "no window named KORVELIN appeared"
[ -n "$window" ] || fail "no window named KORVELIN appeared"

# Wider than 4:3, so that the picture sits between black bars and the cells are found through
# them; moved into the corner, since xwd sees only what is on the screen.
xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" 1200 600 ||
    fail "the window cannot be moved and resized"
wait_for 100 shot_passes "$work/start.png" || fail "the window is wrong: $(cat "$work/shot.txt")"

# A click on code 65 makes it current; a click in the glyph editor then sets that glyph's pixel.
# Each picture must be the one after the click, not the one before it, nor the one after a click
# on the cell to the right or below (where an error in the letterbox would land).
clicks=""
previous="$work/start.png"
for click in "4 9" "37 5"; do
    read -r column row <<<"$click"
    "$KORVELIN_DRIVE" --keys "$clicks Click($((column + 1)),$row)" --png "$work/right.png" &&
        "$KORVELIN_DRIVE" --keys "$clicks Click($column,$((row + 1)))" --png "$work/below.png" ||
        fail "korvelin-drive could not show the screens beside the click at $column,$row"
    clicks="$clicks Click($column,$row)"
    "$KORVELIN_DRIVE" --keys "$clicks" --png "$work/expected.png" ||
        fail "korvelin-drive could not show the screen after$clicks"
    read -r x y <<<"$(cell_middle "$column" "$row")"
    xdotool mousemove --window "$window" --sync "$x" "$y" click 1 ||
        fail "xdotool could not click at $x,$y"
    wait_for 100 shot_passes "$work/expected.png" "$previous" "$work/right.png" "$work/below.png" ||
        fail "the window after$clicks (at $x,$y) is wrong: $(cat "$work/shot.txt")"
    echo "after$clicks at $x,$y: $(cat "$work/shot.txt")"
    cp "$work/expected.png" "$work/after.png"
    previous="$work/after.png"
done
echo "PASS"
