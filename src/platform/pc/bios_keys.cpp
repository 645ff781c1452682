#include "platform/pc/bios_keys.h"

#include <array>

namespace pc {

namespace {

constexpr std::int32_t kNone = -1;

// What the keyboard BIOS delivers for one key in each of its four translation tables. The BIOS
// looks at Alt first, then Ctrl, then Shift.
struct KeyRow {
    Key key;
    std::uint8_t scan;
    std::int32_t plain;
    std::int32_t shifted;
    std::int32_t ctrl;
    std::int32_t alt;
};

constexpr std::int32_t Code(std::uint8_t scan, std::uint8_t character) {
    return (scan << 8) | character;
}

// A key that types a character: Alt gives the scan code alone, as it does for every such key.
constexpr KeyRow Typing(Key key, std::uint8_t scan, char plain, char shifted,
                        std::int32_t ctrlCharacter = kNone) {
    return {key,
            scan,
            Code(scan, static_cast<std::uint8_t>(plain)),
            Code(scan, static_cast<std::uint8_t>(shifted)),
            ctrlCharacter == kNone ? kNone : Code(scan, static_cast<std::uint8_t>(ctrlCharacter)),
            Code(scan, 0)};
}

// Ctrl with a letter gives the control character of its position in the alphabet.
constexpr KeyRow Letter(Key key, std::uint8_t scan, char lower) {
    return Typing(key, scan, lower, static_cast<char>(lower - 'a' + 'A'), lower - 'a' + 1);
}

// The top row's digits: Alt-1 to Alt-0 have codes of their own, 7800h to 8100h.
constexpr KeyRow Digit(Key key, std::uint8_t scan, char digit, char shifted,
                       std::int32_t ctrlCode = kNone) {
    const int position = digit == '0' ? 10 : digit - '0';
    return {key,
            scan,
            Code(scan, static_cast<std::uint8_t>(digit)),
            Code(scan, static_cast<std::uint8_t>(shifted)),
            ctrlCode,
            Code(static_cast<std::uint8_t>(0x77 + position), 0)};
}

// A key without a character; Shift does not change its code (the shift flags show it).
constexpr KeyRow Function(Key key, std::uint8_t scan, std::int32_t ctrl, std::int32_t alt) {
    return {key, scan, Code(scan, 0), Code(scan, 0), ctrl, alt};
}

// F1 to F10: the Shift, Ctrl and Alt tables are blocks of ten from 54h, 5Eh and 68h.
constexpr KeyRow FunctionKey(Key key, int number) {
    const auto offset = static_cast<std::uint8_t>(number - 1);
    return {key,
            static_cast<std::uint8_t>(0x3B + offset),
            Code(static_cast<std::uint8_t>(0x3B + offset), 0),
            Code(static_cast<std::uint8_t>(0x54 + offset), 0),
            Code(static_cast<std::uint8_t>(0x5E + offset), 0),
            Code(static_cast<std::uint8_t>(0x68 + offset), 0)};
}

// The keypad's digits type when Num Lock and Shift disagree and otherwise act as the cursor
// block key printed on them.
struct KeypadRow {
    Key key;
    char digit;
    Key cursorKey;
};

constexpr std::array<KeyRow, kKeyCount> kRows = {{
    {Key::Esc, 0x01, 0x011B, 0x011B, 0x011B, 0x0100},
    Digit(Key::Digit1, 0x02, '1', '!'),
    Digit(Key::Digit2, 0x03, '2', '@', 0x0300),
    Digit(Key::Digit3, 0x04, '3', '#'),
    Digit(Key::Digit4, 0x05, '4', '$'),
    Digit(Key::Digit5, 0x06, '5', '%'),
    Digit(Key::Digit6, 0x07, '6', '^', 0x071E),
    Digit(Key::Digit7, 0x08, '7', '&'),
    Digit(Key::Digit8, 0x09, '8', '*'),
    Digit(Key::Digit9, 0x0A, '9', '('),
    Digit(Key::Digit0, 0x0B, '0', ')'),
    {Key::Minus, 0x0C, 0x0C2D, 0x0C5F, 0x0C1F, 0x8200},
    {Key::Equals, 0x0D, 0x0D3D, 0x0D2B, kNone, 0x8300},
    {Key::Backspace, 0x0E, 0x0E08, 0x0E08, 0x0E7F, 0x0E00},
    {Key::Tab, 0x0F, 0x0F09, 0x0F00, 0x9400, 0xA500},
    Letter(Key::Q, 0x10, 'q'),
    Letter(Key::W, 0x11, 'w'),
    Letter(Key::E, 0x12, 'e'),
    Letter(Key::R, 0x13, 'r'),
    Letter(Key::T, 0x14, 't'),
    Letter(Key::Y, 0x15, 'y'),
    Letter(Key::U, 0x16, 'u'),
    Letter(Key::I, 0x17, 'i'),
    Letter(Key::O, 0x18, 'o'),
    Letter(Key::P, 0x19, 'p'),
    Typing(Key::LeftBracket, 0x1A, '[', '{', 0x1B),
    Typing(Key::RightBracket, 0x1B, ']', '}', 0x1D),
    {Key::Enter, 0x1C, 0x1C0D, 0x1C0D, 0x1C0A, 0x1C00},
    Letter(Key::A, 0x1E, 'a'),
    Letter(Key::S, 0x1F, 's'),
    Letter(Key::D, 0x20, 'd'),
    Letter(Key::F, 0x21, 'f'),
    Letter(Key::G, 0x22, 'g'),
    Letter(Key::H, 0x23, 'h'),
    Letter(Key::J, 0x24, 'j'),
    Letter(Key::K, 0x25, 'k'),
    Letter(Key::L, 0x26, 'l'),
    Typing(Key::Semicolon, 0x27, ';', ':'),
    Typing(Key::Apostrophe, 0x28, '\'', '"'),
    Typing(Key::Grave, 0x29, '`', '~'),
    Typing(Key::Backslash, 0x2B, '\\', '|', 0x1C),
    Letter(Key::Z, 0x2C, 'z'),
    Letter(Key::X, 0x2D, 'x'),
    Letter(Key::C, 0x2E, 'c'),
    Letter(Key::V, 0x2F, 'v'),
    Letter(Key::B, 0x30, 'b'),
    Letter(Key::N, 0x31, 'n'),
    Letter(Key::M, 0x32, 'm'),
    Typing(Key::Comma, 0x33, ',', '<'),
    Typing(Key::Period, 0x34, '.', '>'),
    Typing(Key::Slash, 0x35, '/', '?'),
    {Key::Space, 0x39, 0x3920, 0x3920, 0x3920, 0x3900},
    FunctionKey(Key::F1, 1),
    FunctionKey(Key::F2, 2),
    FunctionKey(Key::F3, 3),
    FunctionKey(Key::F4, 4),
    FunctionKey(Key::F5, 5),
    FunctionKey(Key::F6, 6),
    FunctionKey(Key::F7, 7),
    FunctionKey(Key::F8, 8),
    FunctionKey(Key::F9, 9),
    FunctionKey(Key::F10, 10),
    {Key::F11, 0x57, 0x8500, 0x8700, 0x8900, 0x8B00},
    {Key::F12, 0x58, 0x8600, 0x8800, 0x8A00, 0x8C00},
    Function(Key::Home, 0x47, 0x7700, 0x9700),
    Function(Key::Up, 0x48, 0x8D00, 0x9800),
    Function(Key::PgUp, 0x49, 0x8400, 0x9900),
    Function(Key::Left, 0x4B, 0x7300, 0x9B00),
    Function(Key::Right, 0x4D, 0x7400, 0x9D00),
    Function(Key::End, 0x4F, 0x7500, 0x9F00),
    Function(Key::Down, 0x50, 0x9100, 0xA000),
    Function(Key::PgDn, 0x51, 0x7600, 0xA100),
    // The toolkit turns Ins and Del with Ctrl or Shift into codes of its own, 0400h to 0700h.
    {Key::Ins, 0x52, 0x5200, 0x0500, 0x0400, 0xA200},
    {Key::Del, 0x53, 0x5300, 0x0700, 0x0600, 0xA300},
    {Key::GrayStar, 0x37, 0x372A, 0x372A, 0x9600, 0x3700},
    {Key::GrayMinus, 0x4A, 0x4A2D, 0x4A2D, 0x8E00, 0x4A00},
    {Key::GrayPlus, 0x4E, 0x4E2B, 0x4E2B, 0x9000, 0x4E00},
    {Key::GraySlash, 0x35, 0x352F, 0x352F, 0x9500, 0xA400},
    {Key::KeypadEnter, 0x1C, 0x1C0D, 0x1C0D, 0x1C0A, 0xA600},
    // The keypad's digits and point are translated through kKeypad; their rows hold the scan code.
    {Key::Keypad0, 0x52, kNone, kNone, kNone, kNone},
    {Key::Keypad1, 0x4F, kNone, kNone, kNone, kNone},
    {Key::Keypad2, 0x50, kNone, kNone, kNone, kNone},
    {Key::Keypad3, 0x51, kNone, kNone, kNone, kNone},
    {Key::Keypad4, 0x4B, kNone, kNone, kNone, kNone},
    {Key::Keypad5, 0x4C, 0x4C00, 0x4C00, 0x8F00, kNone},
    {Key::Keypad6, 0x4D, kNone, kNone, kNone, kNone},
    {Key::Keypad7, 0x47, kNone, kNone, kNone, kNone},
    {Key::Keypad8, 0x48, kNone, kNone, kNone, kNone},
    {Key::Keypad9, 0x49, kNone, kNone, kNone, kNone},
    {Key::KeypadPeriod, 0x53, kNone, kNone, kNone, kNone},
    // Ctrl-Break empties the BIOS buffer and leaves the code 0000h in it.
    {Key::Break, 0x46, kNone, kNone, 0x0000, kNone},
}};

constexpr bool RowsFollowKeyOrder() {
    for (int i = 0; i < kKeyCount; ++i) {
        if (static_cast<int>(kRows[i].key) != i) {
            return false;
        }
    }
    return true;
}
static_assert(RowsFollowKeyOrder(), "kRows must list the keys in the order of Key");

constexpr std::array<KeypadRow, 11> kKeypad = {{
    {Key::Keypad0, '0', Key::Ins},
    {Key::Keypad1, '1', Key::End},
    {Key::Keypad2, '2', Key::Down},
    {Key::Keypad3, '3', Key::PgDn},
    {Key::Keypad4, '4', Key::Left},
    {Key::Keypad5, '5', Key::Keypad5},
    {Key::Keypad6, '6', Key::Right},
    {Key::Keypad7, '7', Key::Home},
    {Key::Keypad8, '8', Key::Up},
    {Key::Keypad9, '9', Key::PgUp},
    {Key::KeypadPeriod, '.', Key::Del},
}};

const KeyRow& RowOf(Key key) {
    return kRows[static_cast<std::size_t>(key)];
}

std::optional<std::uint16_t> FromTable(const KeyRow& row, Modifiers modifiers) {
    const std::int32_t code = modifiers.alt     ? row.alt
                              : modifiers.ctrl  ? row.ctrl
                              : modifiers.shift ? row.shifted
                                                : row.plain;
    if (code == kNone) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(code);
}

const KeypadRow* KeypadRowOf(Key key) {
    for (const KeypadRow& row : kKeypad) {
        if (row.key == key) {
            return &row;
        }
    }
    return nullptr;
}

// Alt with keypad digits composes a character code, which the front-end does; the digits alone
// give nothing.
std::optional<std::uint16_t> FromKeypad(const KeypadRow& pad, Modifiers modifiers) {
    if (modifiers.alt) {
        return std::nullopt;
    }
    if (modifiers.shift != modifiers.numLock && !modifiers.ctrl) {
        return static_cast<std::uint16_t>(
            Code(RowOf(pad.key).scan, static_cast<std::uint8_t>(pad.digit)));
    }
    return FromTable(RowOf(pad.cursorKey), modifiers);
}

}  // namespace

std::uint8_t ScanCode(Key key) {
    return RowOf(key).scan;
}

std::optional<std::uint16_t> BiosKeyCode(Key key, Modifiers modifiers) {
    if (const KeypadRow* pad = KeypadRowOf(key)) {
        return FromKeypad(*pad, modifiers);
    }
    return FromTable(RowOf(key), modifiers);
}

std::uint16_t TypedKeyCode(Key key, std::uint8_t character) {
    return static_cast<std::uint16_t>(Code(ScanCode(key), character));
}

}  // namespace pc
