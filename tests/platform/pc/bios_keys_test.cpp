/*
 * Checks the table that turns a key and its modifiers into the 16-bit code a BIOS delivers, scan
 * code in the high byte and character in the low byte. Most of it is lists of cases run through
 * one parameterized test, with PrintTo naming the modifiers when one fails. Two further tests
 * check that scan codes are distinct and agree with the codes, and that typed characters are
 * combined with the scan code of their key.
 */
#include "platform/pc/bios_keys.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <ostream>
#include <set>
#include <string>

namespace pc {
namespace {

// An empty code means that the combination delivers nothing. That differs from code 0, which is
// delivered: Ctrl with Break gives 0x0000, Break alone gives none.
struct KeyCase {
    Key key;
    Modifiers modifiers;
    std::optional<std::uint16_t> code;
};

std::string Describe(const Modifiers& m) {
    std::string s;
    if (m.shift)
        s += "Shift+";
    if (m.ctrl)
        s += "Ctrl+";
    if (m.alt)
        s += "Alt+";
    if (m.numLock)
        s += "NumLock+";
    return s;
}

void PrintTo(const KeyCase& c, std::ostream* os) {
    // Large enough for four hex digits or the word none, with the closing zero.
    char code[16];
    if (c.code) {
        std::snprintf(code, sizeof code, "%04X", *c.code);
    } else {
        std::snprintf(code, sizeof code, "none");
    }
    *os << Describe(c.modifiers) << "key#" << static_cast<int>(c.key) << " -> " << code;
}

constexpr Modifiers kPlain{};
constexpr Modifiers kShift{.shift = true};
constexpr Modifiers kCtrl{.ctrl = true};
constexpr Modifiers kAlt{.alt = true};
constexpr Modifiers kNumLock{.numLock = true};

class BiosKeyCodeTest : public testing::TestWithParam<KeyCase> {};

TEST_P(BiosKeyCodeTest, DeliversTheBiosCode) {
    const KeyCase& c = GetParam();
    // Both sides are optional, so an expected empty code matches only an empty result.
    EXPECT_EQ(BiosKeyCode(c.key, c.modifiers), c.code);
}

// The function keys F1 to F10 have a separate run of codes for each modifier: F2 is 0x3C plain,
// 0x55 with Shift and 0x5F with Ctrl, and F1 is 0x68 with Alt. Alt with the top digit row also
// leaves the keys' own scan codes and runs from 0x78 for 1 to 0x83 for the equals key.
INSTANTIATE_TEST_SUITE_P(
    CommandTable, BiosKeyCodeTest,
    testing::Values(KeyCase{Key::F1, kPlain, 0x3B00}, KeyCase{Key::F2, kPlain, 0x3C00},
                    KeyCase{Key::F7, kPlain, 0x4100}, KeyCase{Key::F2, kShift, 0x5500},
                    KeyCase{Key::F2, kCtrl, 0x5F00}, KeyCase{Key::F3, kCtrl, 0x6000},
                    KeyCase{Key::F7, kCtrl, 0x6400}, KeyCase{Key::F1, kAlt, 0x6800},
                    KeyCase{Key::F10, kAlt, 0x7100}, KeyCase{Key::Digit1, kAlt, 0x7800},
                    KeyCase{Key::Digit2, kAlt, 0x7900}, KeyCase{Key::Digit3, kAlt, 0x7A00},
                    KeyCase{Key::Digit0, kAlt, 0x8100}, KeyCase{Key::Minus, kAlt, 0x8200},
                    KeyCase{Key::Equals, kAlt, 0x8300}, KeyCase{Key::E, kAlt, 0x1200},
                    KeyCase{Key::X, kAlt, 0x2D00}, KeyCase{Key::Esc, kPlain, 0x011B},
                    KeyCase{Key::Enter, kPlain, 0x1C0D}, KeyCase{Key::KeypadEnter, kPlain, 0x1C0D},
                    KeyCase{Key::Enter, kCtrl, 0x1C0A}, KeyCase{Key::Tab, kPlain, 0x0F09},
                    KeyCase{Key::Tab, kShift, 0x0F00}, KeyCase{Key::GrayPlus, kPlain, 0x4E2B},
                    KeyCase{Key::GrayMinus, kPlain, 0x4A2D}, KeyCase{Key::GrayStar, kPlain, 0x372A},
                    KeyCase{Key::Ins, kCtrl, 0x0400}, KeyCase{Key::Ins, kShift, 0x0500},
                    KeyCase{Key::Del, kCtrl, 0x0600}, KeyCase{Key::Del, kShift, 0x0700},
                    KeyCase{Key::F5, kPlain, 0x3F00}));

// When modifiers are combined, Alt wins over Ctrl and Ctrl over Shift: A with Ctrl and Alt is
// 0x1E00 as with Alt alone, and with Shift and Ctrl it is the control code 0x1E01. Cursor keys
// ignore Shift but change their scan code with Ctrl, Left going from 0x4B to 0x73. Not every digit
// has a Ctrl code: 2 gives 0x0300, 1 gives nothing.
INSTANTIATE_TEST_SUITE_P(
    BiosConvention, BiosKeyCodeTest,
    testing::Values(KeyCase{Key::A, kPlain, 0x1E61}, KeyCase{Key::A, kShift, 0x1E41},
                    KeyCase{Key::A, kCtrl, 0x1E01}, KeyCase{Key::Z, kCtrl, 0x2C1A},
                    KeyCase{Key::Y, kCtrl, 0x1519}, KeyCase{Key::C, kCtrl, 0x2E03},
                    KeyCase{Key::Break, kCtrl, 0x0000}, KeyCase{Key::Break, kPlain, std::nullopt},
                    KeyCase{Key::A, Modifiers{.ctrl = true, .alt = true}, 0x1E00},
                    KeyCase{Key::A, Modifiers{.shift = true, .ctrl = true}, 0x1E01},
                    KeyCase{Key::Left, kCtrl, 0x7300}, KeyCase{Key::Right, kCtrl, 0x7400},
                    KeyCase{Key::Home, kCtrl, 0x7700}, KeyCase{Key::End, kCtrl, 0x7500},
                    KeyCase{Key::PgUp, kCtrl, 0x8400}, KeyCase{Key::PgDn, kCtrl, 0x7600},
                    KeyCase{Key::Up, kShift, 0x4800}, KeyCase{Key::Down, kShift, 0x5000},
                    KeyCase{Key::Left, kShift, 0x4B00}, KeyCase{Key::Home, kShift, 0x4700},
                    KeyCase{Key::F1, kShift, 0x5400}, KeyCase{Key::F10, kShift, 0x5D00},
                    KeyCase{Key::F1, kCtrl, 0x5E00}, KeyCase{Key::F11, kPlain, 0x8500},
                    KeyCase{Key::F12, kPlain, 0x8600}, KeyCase{Key::F11, kShift, 0x8700},
                    KeyCase{Key::F12, kAlt, 0x8C00}, KeyCase{Key::Digit1, kPlain, 0x0231},
                    KeyCase{Key::Digit1, kShift, 0x0221}, KeyCase{Key::Digit1, kCtrl, std::nullopt},
                    KeyCase{Key::Digit2, kCtrl, 0x0300}, KeyCase{Key::Equals, kShift, 0x0D2B},
                    KeyCase{Key::Apostrophe, kShift, 0x2822},
                    KeyCase{Key::Backslash, kCtrl, 0x2B1C}, KeyCase{Key::Space, kPlain, 0x3920},
                    KeyCase{Key::Space, kAlt, 0x3900}, KeyCase{Key::Backspace, kPlain, 0x0E08},
                    KeyCase{Key::Backspace, kCtrl, 0x0E7F}, KeyCase{Key::Esc, kAlt, 0x0100},
                    KeyCase{Key::Ins, kPlain, 0x5200}, KeyCase{Key::Del, kPlain, 0x5300},
                    KeyCase{Key::Ins, kAlt, 0xA200}));

// With Num Lock off the keypad is a second cursor block, and Shift turns it into digits for as
// long as it is held; Num Lock reverses both.
INSTANTIATE_TEST_SUITE_P(
    Keypad, BiosKeyCodeTest,
    testing::Values(KeyCase{Key::Keypad8, kPlain, 0x4800}, KeyCase{Key::Keypad8, kShift, 0x4838},
                    KeyCase{Key::Keypad8, kNumLock, 0x4838},
                    KeyCase{Key::Keypad8, Modifiers{.shift = true, .numLock = true}, 0x4800},
                    KeyCase{Key::Keypad7, kCtrl, 0x7700},
                    KeyCase{Key::Keypad0, Modifiers{.shift = true, .numLock = true}, 0x0500},
                    KeyCase{Key::KeypadPeriod, kNumLock, 0x532E},
                    KeyCase{Key::KeypadPeriod, kCtrl, 0x0600},
                    KeyCase{Key::Keypad5, kNumLock, 0x4C35},
                    KeyCase{Key::Keypad3, Modifiers{.alt = true, .numLock = true}, std::nullopt}));

TEST(BiosKeys, LettersHaveDistinctScanCodesAndTypeThemselves) {
    std::set<std::uint8_t> scans;
    // Walks the enumerators by number, so it relies on the keys from Esc to Space standing
    // together in Key without gaps. A key added between them is tested too and must have a plain
    // code.
    for (int k = static_cast<int>(Key::Esc); k <= static_cast<int>(Key::Space); ++k) {
        const Key key = static_cast<Key>(k);
        // insert reports false when the scan code is already in the set, which means that two keys
        // share it.
        EXPECT_TRUE(scans.insert(ScanCode(key)).second) << "key#" << k;
        const std::optional<std::uint16_t> code = BiosKeyCode(key, kPlain);
        // Stops here on a missing code, because the next line reads the value.
        ASSERT_TRUE(code.has_value()) << "key#" << k;
        EXPECT_EQ(*code >> 8, ScanCode(key)) << "key#" << k;
    }
}

TEST(BiosKeys, TypedCharacterKeepsTheScanCodeOfItsKey) {
    // The scan code 0x21 of the F key goes above the given character 0xA0, whatever that key types
    // on the US layout.
    EXPECT_EQ(TypedKeyCode(Key::F, 0xA0), 0x21A0);  // а on the Russian layout's F key
    EXPECT_EQ(TypedKeyCode(Key::Keypad8, '8'), 0x4838);
    // Both ways to a capital A meet at 0x1E41: the character given directly, and the key with
    // Shift.
    EXPECT_EQ(TypedKeyCode(Key::A, 'A'), BiosKeyCode(Key::A, kShift));
}

}  // namespace
}  // namespace pc
