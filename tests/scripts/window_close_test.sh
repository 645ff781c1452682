#!/usr/bin/env bash
# Ending the window from outside while a dialog is open, and saving over a file that another
# program changed: SIGHUP, SIGTERM, SIGINT and the close
# button end the dialog as Esc does and ask about the unsaved font as Alt-X does; a second signal
# while the question is open changes nothing; the answer decides, and the program ends with
# status 0 and nothing on standard error. Every run holds back SDL's wake-up events until the
# window is gone (hold_wakeups.c, preloaded), so the X server answers them with BadWindow at every
# close, as it does now and then on a loaded machine.
set -euo pipefail

: "${KORVELIN_WINDOW:?the path of the korvelin executable}"
: "${KORVELIN_DRIVE:?the path of the korvelin-drive executable}"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/x_session.bash"

cc -shared -fPIC -o "$work/hold_wakeups.so" "$here/hold_wakeups.c" -ldl ||
    fail "the wake-up shim does not build"

start_xvfb 1280x1024x24

shot_passes() {
    xwd -silent -id "$window" >"$work/shot.xwd" 2>/dev/null &&
        python3 "$here/window_shot.py" "$work/shot.xwd" "$@" >"$work/shot.txt"
}

mkdir "$work/c"
cd "$work/c"
python3 -c 'import sys; sys.stdout.buffer.write(bytes((i * 7 + i // 16) % 256 for i in range(4096)))' \
    >"$work/font.fnt"
# The edit (Tab Space sets a pixel of code 0) with the load dialog open over it; then the same
# edit with the save question that Alt-X asks.
cp "$work/font.fnt" font.fnt
"$KORVELIN_DRIVE" --keys 'Tab Space F3' --png "$work/dialog.png" -- font.fnt ||
    fail "korvelin-drive could not show the load dialog"
"$KORVELIN_DRIVE" --keys 'Tab Space F3 Esc Alt+X' --png "$work/question.png" -- font.fnt ||
    fail "korvelin-drive could not show the save question"

# $1 ends the dialog: a signal's name, or "close" for the close button; $2 is the second signal.
end_with_dialog_open() {
    local how=$1 again=$2
    cp "$work/font.fnt" font.fnt
    # Started from a script, a background job would ignore SIGINT; a terminal's would not.
    LD_PRELOAD="$work/hold_wakeups.so" ASAN_OPTIONS="verify_asan_link_order=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}" \
        env --default-signal=INT "$KORVELIN_WINDOW" font.fnt >"$work/program.out" 2>"$work/program.err" &
    program=$!
    window=$(timeout 30 xdotool search --sync --name '^KORVELIN$' | head -n1) ||
        fail "$how: no window named KORVELIN appeared"
    xdotool windowfocus --sync "$window" key Tab space F3 || fail "xdotool could not send keys"
    wait_for 100 shot_passes "$work/dialog.png" || fail "$how: the load dialog does not show"

    if [ "$how" = close ]; then
        python3 "$here/close_window.py" "$window" || fail "the window could not be asked to close"
    else
        kill -s "$how" "$program"
    fi
    wait_for 100 shot_passes "$work/question.png" "$work/dialog.png" ||
        fail "$how: the dialog did not give way to the save question"
    kill -s "$again" "$program"
    sleep 0.5
    kill -0 "$program" 2>/dev/null || fail "$how: a second $again ended the program"
    shot_passes "$work/question.png" "$work/dialog.png" ||
        fail "$how: a second $again changed the screen"

    # " Да " saves the edit and ends the program.
    xdotool windowfocus --sync "$window" key Return || fail "xdotool could not send a key"
    wait_for 300 bash -c "! kill -0 $program 2>/dev/null" || fail "$how: the program did not end"
    local status=0
    wait "$program" || status=$?
    program=""
    [ "$status" -eq 0 ] || fail "$how: the program ended with status $status"
    [ ! -s "$work/program.err" ] || fail "$how: the program wrote to standard error"
    cmp -s font.fnt "$work/font.fnt" && fail "$how: the edit was not saved"
    echo "$how, then $again: dialog ended, asked once, saved, status 0"
}

# Another program rewrites the font's file while the editor has it open: F2 asks first, and the
# file stays the other program's until the user agrees. SIGTERM then ends the question as Esc
# does, which keeps the file, and asks about the unsaved font; " Нет " leaves without saving.
save_over_a_changed_file() {
    python3 -c 'import sys; d = bytearray(open(sys.argv[1], "rb").read()); d[1040] ^= 0xFF; sys.stdout.buffer.write(d)' \
        "$work/font.fnt" >"$work/changed.fnt"
    cp "$work/font.fnt" font.fnt
    "$KORVELIN_DRIVE" --keys "Tab Space Run \"cp $work/changed.fnt font.fnt\" F2" \
        --png "$work/changed.png" -- font.fnt || fail "korvelin-drive could not show the question"
    "$KORVELIN_DRIVE" --keys 'Tab Space' --png "$work/edited.png" -- font.fnt ||
        fail "korvelin-drive could not show the edit"
    cp "$work/font.fnt" font.fnt
    LD_PRELOAD="$work/hold_wakeups.so" ASAN_OPTIONS="verify_asan_link_order=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}" \
        "$KORVELIN_WINDOW" font.fnt >"$work/program.out" 2>"$work/program.err" &
    program=$!
    window=$(timeout 30 xdotool search --sync --name '^KORVELIN$' | head -n1) ||
        fail "changed file: no window named KORVELIN appeared"
    xdotool windowfocus --sync "$window" key Tab space || fail "xdotool could not send keys"
    wait_for 100 shot_passes "$work/edited.png" || fail "changed file: the edit does not show"
    cp "$work/changed.fnt" font.fnt
    xdotool windowfocus --sync "$window" key F2 || fail "xdotool could not send a key"
    wait_for 100 shot_passes "$work/changed.png" "$work/edited.png" ||
        fail "changed file: F2 does not ask"
    cmp -s font.fnt "$work/changed.fnt" || fail "changed file: F2 wrote before the answer"
    kill -s TERM "$program"
    wait_for 100 shot_passes "$work/question.png" "$work/changed.png" ||
        fail "changed file: SIGTERM did not end the question and ask about the font"
    xdotool windowfocus --sync "$window" key Tab Return || fail "xdotool could not send keys"
    wait_for 300 bash -c "! kill -0 $program 2>/dev/null" || fail "changed file: no end"
    local status=0
    wait "$program" || status=$?
    program=""
    [ "$status" -eq 0 ] || fail "changed file: the program ended with status $status"
    cmp -s font.fnt "$work/changed.fnt" || fail "changed file: the other program's file is lost"
    echo "changed file: F2 asked, the file kept, SIGTERM asked about the font, status 0"
}

save_over_a_changed_file
end_with_dialog_open HUP HUP
end_with_dialog_open TERM HUP
end_with_dialog_open INT TERM
end_with_dialog_open close TERM
echo "PASS"
