#!/usr/bin/env bash
# The window front-end on a real X server: the window opens with the program's screen in it (the
# one korvelin-drive shows for the same start), letterboxed at any size, shows it again when it is
# mapped anew, types the keyboard layout's Cyrillic letters, takes a key from the keyboard, and
# closes when the program ends with its status.
set -euo pipefail

: "${KORVELIN_WINDOW:?the path of the korvelin executable}"
: "${KORVELIN_DRIVE:?the path of the korvelin-drive executable}"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/x_session.bash"

start_xvfb 1280x1024x24

# The Russian layout puts the Cyrillic letters on keys of their own for the whole run. Without it
# xdotool binds each letter to a spare key and unbinds it right after the key's release, and a
# window slow to read its events would find that key bound to nothing.
setxkbmap -layout ru || fail "the Russian keyboard layout cannot be set"

# Starts the program in the background and sets $program and $window.
start_program() {
    "$KORVELIN_WINDOW" >"$work/program.out" 2>"$work/program.err" &
    program=$!
    window=$(timeout 30 xdotool search --sync --name '^KORVELIN$' | head -n1) ||
        fail "no window named KORVELIN appeared"
    [ -n "$window" ] || fail "no window named KORVELIN appeared"
}

# Waits for the program to end after $1 and checks that it ended of itself with status 0 and
# took its window with it.
expect_clean_end() {
    wait_for 300 bash -c "! kill -0 $program 2>/dev/null" || fail "the program did not end after $1"
    local status=0
    wait "$program" || status=$?
    program=""
    [ "$status" -eq 0 ] || fail "the program ended with status $status after $1"
    if xdotool search --name '^KORVELIN$' >/dev/null 2>&1; then
        fail "the window is still open after $1"
    fi
}

# Takes the window's picture and checks it against $work/expected.png (and, when given, that it
# shows that screen rather than the one in $1).
shot_passes() {
    xwd -silent -id "$window" >"$work/shot.xwd" 2>/dev/null &&
        python3 "$here/window_shot.py" "$work/shot.xwd" "$work/expected.png" "$@" >"$work/shot.txt"
}

# Both run in an empty C: of their own, so the window starts as korvelin-drive does.
mkdir "$work/c"
cd "$work/c"
"$KORVELIN_DRIVE" --png "$work/expected.png" || fail "korvelin-drive could not show the first screen"
start_program
wait_for 100 shot_passes || fail "the window does not show the screen: $(cat "$work/shot.txt")"
echo "start size: $(cat "$work/shot.txt")"

# Wider than 4:3: the picture keeps its shape between black bars. The window is moved into the
# corner first, since xwd sees only what is on the screen.
xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" 1200 600 ||
    fail "the window cannot be moved and resized"
wait_for 100 shot_passes || fail "the resized window is wrong: $(cat "$work/shot.txt")"
grep -q '^window 1200x600, picture 800x600 at 200,0' "$work/shot.txt" ||
    fail "unexpected geometry: $(cat "$work/shot.txt")"
echo "resized: $(cat "$work/shot.txt")"

# Unmapped and mapped again, the window is exposed and sends its picture again.
xdotool windowunmap --sync "$window" windowmap --sync "$window" ||
    fail "the window cannot be unmapped and mapped"
wait_for 100 shot_passes || fail "the window mapped anew is wrong: $(cat "$work/shot.txt")"

# Cyrillic letters typed on the Russian layout reach the sample text; the picture must be that of the typed text, not of the text before.
"$KORVELIN_DRIVE" --keys 'Alt+3 "жжжЖЖЁёяЯ"' --png "$work/expected.png" ||
    fail "korvelin-drive could not show the typed text"
xdotool windowfocus --sync "$window" key alt+3 || fail "xdotool could not send a key"
xdotool type --delay 50 'жжжЖЖЁёяЯ' || fail "xdotool could not type"
"$KORVELIN_DRIVE" --keys 'Alt+3' --png "$work/before.png" ||
    fail "korvelin-drive could not show the sample text"
wait_for 100 shot_passes "$work/before.png" ||
    fail "the typed Cyrillic letters do not show: $(cat "$work/shot.txt")"
echo "typed: $(cat "$work/shot.txt")"

# Esc leaves the editor, which has no unsaved work (the sample text is no part of the font).
xdotool windowfocus --sync "$window" key Escape || fail "xdotool could not send a key"
expect_clean_end "Esc"

# Closing the window is a key for the program (Alt-X), its own way out.
start_program
wait_for 100 shot_passes || fail "the window does not show the screen: $(cat "$work/shot.txt")"
python3 "$here/close_window.py" "$window" || fail "the window could not be asked to close"
expect_clean_end "closing the window"
echo "PASS"
