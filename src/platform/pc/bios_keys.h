// The PC keyboard's keys, their scan codes and the 16-bit codes the BIOS delivers for them.
#pragma once

#include <cstdint>
#include <optional>

namespace pc {

// The physical keys of an enhanced 101-key keyboard that produce key codes. The cursor block and
// the keypad are separate keys, although the keypad's digits share their scan codes.
enum class Key : std::uint8_t {
    Esc,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Digit0,
    Minus,
    Equals,
    Backspace,
    Tab,
    Q,
    W,
    E,
    R,
    T,
    Y,
    U,
    I,
    O,
    P,
    LeftBracket,
    RightBracket,
    Enter,
    A,
    S,
    D,
    F,
    G,
    H,
    J,
    K,
    L,
    Semicolon,
    Apostrophe,
    Grave,
    Backslash,
    Z,
    X,
    C,
    V,
    B,
    N,
    M,
    Comma,
    Period,
    Slash,
    Space,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Home,
    Up,
    PgUp,
    Left,
    Right,
    End,
    Down,
    PgDn,
    Ins,
    Del,
    GrayStar,
    GrayMinus,
    GrayPlus,
    GraySlash,
    KeypadEnter,
    Keypad0,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    KeypadPeriod,
    Break,
};

inline constexpr int kKeyCount = static_cast<int>(Key::Break) + 1;

// The state of the shift keys and the lock that the BIOS consults when it translates a key.
struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool numLock = false;
};

// The key's make code in scan code set 1, which is what the BIOS puts in the high byte.
std::uint8_t ScanCode(Key key);

// The code that interrupt 16h returns for the key pressed with these modifiers (scan code high,
// character low), with the toolkit's own codes for Ctrl and Shift with Ins and Del; nothing when
// the BIOS ignores the combination (Ctrl-1, Alt with a keypad digit, Pause without Ctrl).
std::optional<std::uint16_t> BiosKeyCode(Key key, Modifiers modifiers);

// The code of a character typed on `key` through a keyboard layout (a Cyrillic letter typed on a
// Russian layout keeps the scan code of its key).
std::uint16_t TypedKeyCode(Key key, std::uint8_t character);

}  // namespace pc
