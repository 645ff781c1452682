/*
 * Feeds sequences of hand-built key and text events to a KeyTranslator and checks the BIOS codes,
 * shift flags and full-screen toggles that come out. TranslateAll runs a whole sequence through
 * one translator and sums up its outputs, since a result can depend on earlier events: a letter
 * needs its key event and then its text, and an Alt code needs each digit up to the release of
 * Alt. The tables cover single keys and text, and separate tests cover Alt codes and Alt+Enter.
 */
#include "platform/screen/key_translator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "key_events.h"

namespace screen {
namespace {

using pc::Key;
using namespace test;

// What a whole sequence produced: the codes in order of arrival, the shift flags as last reported,
// and the number of toggles.
struct Translated {
    std::vector<std::uint16_t> codes;
    std::uint8_t shiftFlags = 0;
    int fullScreenToggles = 0;
};

// Starts with a new translator on each call, so no held key or half-typed Alt code leaks from one
// case into the next.
Translated TranslateAll(const std::vector<KeyEvent>& events) {
    KeyTranslator translator;
    Translated result;
    for (const KeyEvent& event : events) {
        const KeyOutput out = translator.Translate(event);
        result.codes.insert(result.codes.end(), out.codes.begin(), out.codes.end());
        // An event may report no flags. The last reported value then stands, and it is 0 if none
        // was ever reported.
        result.shiftFlags = out.shiftFlags.value_or(result.shiftFlags);
        result.fullScreenToggles += out.toggleFullScreen ? 1 : 0;
    }
    return result;
}

// One row of the table below. The flags are those left after the last event, not those at the time
// of each code.
struct Case {
    const char* what;
    std::vector<KeyEvent> events;
    std::vector<std::uint16_t> codes;
    std::uint8_t shiftFlags;
};

// A code holds the scan code in its high byte and the character in its low byte: 0x1E61 is key
// 0x1E with 'a', 0x61. Cyrillic characters are in code page 866, so й gives 0xA9. Keys such as
// arrows and function keys have 0 as the character.
TEST(KeyTranslator, TurnsKeyAndTextEventsIntoBiosCodesAndShiftFlags) {
    const std::vector<Case> cases = {
        {"a", {Down(Key::A), Text("a")}, {0x1E61}, 0x00},
        {"Shift+a",
         {Down(kModifierKey, kLShift), Down(Key::A, kLShift), Text("A")},
         {0x1E41},
         0x02},
        {"Russian layout: Q types й", {Down(Key::Q), Text("й")}, {0x10A9}, 0x00},
        {"Russian layout: the grave key types ё", {Down(Key::Grave), Text("ё")}, {0x29F1}, 0x00},
        {"Russian layout: Shift+; types Ж",
         {Down(kModifierKey, kLShift), Down(Key::Semicolon, kLShift), Text("Ж")},
         {0x2786},
         0x02},
        {"Alt+X gives its code, not the x that the host also sends",
         {Down(kModifierKey, kAlt), Down(Key::X, kAlt), Text("x")},
         {0x2D00},
         0x08},
        {"Ctrl+C", {Down(kModifierKey, kCtrl), Down(Key::C, kCtrl)}, {0x2E03}, 0x04},
        {"Ctrl+Break", {Down(kModifierKey, kCtrl), Down(Key::Break, kCtrl)}, {0x0000}, 0x04},
        {"Pause alone gives nothing", {Down(Key::Break)}, {}, 0x00},
        {"Ctrl+Shift+letter gives the control code",
         {Down(Key::Y, kCtrl | kLShift)},
         {0x1519},
         0x06},
        {"Esc, F1, F12",
         {Down(Key::Esc), Down(Key::F1), Down(Key::F12)},
         {0x011B, 0x3B00, 0x8600},
         0x00},
        {"Shift+F2", {Down(Key::F2, kLShift)}, {0x5500}, 0x02},
        {"Enter and keypad Enter",
         {Down(Key::Enter), Down(Key::KeypadEnter)},
         {0x1C0D, 0x1C0D},
         0x00},
        {"Ctrl+Enter", {Down(Key::Enter, kCtrl)}, {0x1C0A}, 0x04},
        {"Tab, Shift+Tab, Backspace",
         {Down(Key::Tab), Down(Key::Tab, kLShift), Down(Key::Backspace)},
         {0x0F09, 0x0F00, 0x0E08},
         0x00},
        {"Shift+Left is the plain arrow with Shift in the flags",
         {Down(kModifierKey, kLShift), Down(Key::Left, kLShift)},
         {0x4B00},
         0x02},
        {"right Shift+Right",
         {Down(kModifierKey, kRShift), Down(Key::Right, kRShift)},
         {0x4D00},
         0x01},
        {"both Shift keys",
         {Down(kModifierKey, kLShift), Down(kModifierKey, kLShift | kRShift)},
         {},
         0x03},
        {"Ctrl+Left, Ctrl+PgUp",
         {Down(Key::Left, kCtrl), Down(Key::PgUp, kCtrl)},
         {0x7300, 0x8400},
         0x04},
        {"Ctrl+Ins, Shift+Del",
         {Down(Key::Ins, kCtrl), Down(Key::Del, kLShift)},
         {0x0400, 0x0700},
         0x02},
        {"Alt+1 and Alt+=",
         {Down(Key::Digit1, kAlt), Down(Key::Equals, kAlt)},
         {0x7800, 0x8300},
         0x08},
        {"releasing Shift clears its flag",
         {Down(kModifierKey, kLShift), Up(kModifierKey)},
         {},
         0x00},
        {"Gray+ and Gray-",
         {Down(Key::GrayPlus), Text("+"), Down(Key::GrayMinus), Text("-")},
         {0x4E2B, 0x4A2D},
         0x00},
        {"keypad 8 with Num Lock types 8",
         {Down(Key::Keypad8, kNumLock), Text("8")},
         {0x4838},
         0x00},
        {"keypad 8 without Num Lock is Up, whatever text follows",
         {Down(Key::Keypad8), Text("8")},
         {0x4800},
         0x00},
        {"a key that the layout types nothing on (a dead key) gives nothing",
         {Down(Key::Apostrophe)},
         {},
         0x00},
        {"a character outside code page 866 types nothing", {Down(Key::E), Text("€")}, {}, 0x00},
        {"text from an input method has no scan code", {Text("Жx")}, {0x0086, 0x0078}, 0x00},
        {"a held key repeats",
         {Down(Key::A), Text("a"), Repeat(Key::A), Text("a"), Repeat(Key::Down), Repeat(Key::Down)},
         {0x1E61, 0x1E61, 0x5000, 0x5000},
         0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Translated result = TranslateAll(c.events);
        EXPECT_EQ(result.codes, c.codes);
        EXPECT_EQ(result.shiftFlags, c.shiftFlags);
        // No sequence in this table holds Alt+Enter, so any toggle here is an error.
        EXPECT_EQ(result.fullScreenToggles, 0);
    }
}

// Alt held while digits are typed on the keypad composes a decimal code, which arrives with scan
// code 0 when Alt goes up; the BIOS keeps it in a byte.
TEST(KeyTranslator, AltWithKeypadDigitsTypesTheCodeOnRelease) {
    // The keypad digits typed while Alt is down, and the codes expected once it is up.
    struct AltCase {
        std::vector<pc::Key> digits;
        std::vector<std::uint16_t> codes;
    };
    // Digits add up in decimal: 6, 5 gives 65 = 0x41, and 2, 3, 3 gives 233 = 0xE9. 257 does not
    // fit a byte and leaves 257 - 256 = 1. A result of 0 types nothing, just as no digits at all
    // do.
    const std::vector<AltCase> cases = {
        {{Key::Keypad6, Key::Keypad5}, {0x0041}},
        {{Key::Keypad2, Key::Keypad3, Key::Keypad3}, {0x00E9}},
        {{Key::Keypad0, Key::Keypad0, Key::Keypad1}, {0x0001}},
        {{Key::Keypad2, Key::Keypad5, Key::Keypad5}, {0x00FF}},
        {{Key::Keypad2, Key::Keypad5, Key::Keypad7}, {0x0001}},
        {{Key::Keypad0}, {}},
        {{}, {}},
    };
    for (const AltCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.digits));
        std::vector<KeyEvent> events = {Down(kModifierKey, kAlt)};
        for (const pc::Key digit : c.digits) {
            events.push_back(Down(digit, kAlt | kNumLock));
            // Text that comes along with a digit must be dropped while Alt is held. It is "5"
            // whatever the digit, so text that slipped through would show up as an extra code.
            events.push_back(Text("5"));
            events.push_back(Up(digit, kAlt | kNumLock));
        }
        // This release carries no modifiers, which tells the translator that Alt is no longer held
        // and the composed code is due.
        events.push_back(Up(kModifierKey));
        const Translated result = TranslateAll(events);
        EXPECT_EQ(result.codes, c.codes);
        EXPECT_EQ(result.shiftFlags, 0x00);
    }
}

// The first release still carries Alt in its modifiers, as the other Alt key is down, so the 6
// typed so far gives no code yet. Alt+X then gives 0x2D00 and discards that 6. The 5 starts a new
// number, and the last release types 5 rather than 65.
TEST(KeyTranslator, AltCodeWaitsForBothAltKeysAndRestartsAfterAnotherKey) {
    const Translated result = TranslateAll({
        Down(kModifierKey, kAlt),
        Down(kModifierKey, kAlt),
        Down(Key::Keypad6, kAlt),
        Up(kModifierKey, kAlt),
        Down(Key::X, kAlt),
        Down(Key::Keypad5, kAlt),
        Up(kModifierKey),
    });
    EXPECT_EQ(result.codes, (std::vector<std::uint16_t>{0x2D00, 0x0005}));
}

// The first press toggles; the repeat must not toggle again, or a held key would flip the window
// back and forth. The carriage return that the host sends as text must be dropped too, so the list
// of codes stays empty.
TEST(KeyTranslator, AltEnterTogglesFullScreenOnceAndNeverReachesTheProgram) {
    for (const pc::Key enter : {Key::Enter, Key::KeypadEnter}) {
        SCOPED_TRACE(enter == Key::Enter ? "Enter" : "keypad Enter");
        const Translated result = TranslateAll({
            Down(kModifierKey, kAlt),
            Down(enter, kAlt),
            Repeat(enter, kAlt),
            Text("\r"),
            Up(enter, kAlt),
            Up(kModifierKey),
        });
        EXPECT_TRUE(result.codes.empty());
        EXPECT_EQ(result.fullScreenToggles, 1);
    }
}

}  // namespace
}  // namespace screen
