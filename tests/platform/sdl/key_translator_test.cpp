/*
 * Runs sequences of SDL events through the SDL front-end's KeyTranslator and checks the BIOS
 * codes, shift flags and full-screen toggles. TranslateAll feeds one translator a whole sequence
 * in order and gathers what each event gave. The order matters: the text event follows the press
 * of its key, and an Alt code is complete only when Alt goes up. Modifiers are passed with every
 * key event, so a sequence can start with Shift or Ctrl already held.
 */
#include "platform/sdl/key_translator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdl_events.h"

namespace sdlfe {
namespace {

using test::Down;
using test::Repeat;
using test::Text;
using test::Up;

// Sums up a sequence: all codes in order, the flags last reported and how often full screen was
// toggled.
struct Translated {
    std::vector<std::uint16_t> codes;
    std::uint8_t shiftFlags = 0;
    int fullScreenToggles = 0;
};

// The translator lives for one call only, so each sequence starts with no key held and no digits
// collected.
Translated TranslateAll(const std::vector<SDL_Event>& events) {
    KeyTranslator translator;
    Translated result;
    for (const SDL_Event& event : events) {
        const KeyOutput out = translator.Translate(event);
        result.codes.insert(result.codes.end(), out.codes.begin(), out.codes.end());
        // Keeps the earlier flags when an event reports none. Taking 0 instead would lose a held
        // Shift as soon as its letter's text arrived.
        result.shiftFlags = out.shiftFlags.value_or(result.shiftFlags);
        result.fullScreenToggles += out.toggleFullScreen ? 1 : 0;
    }
    return result;
}

// A table row: the events to send, all codes expected from them, and the flags that stand at the
// end.
struct Case {
    const char* what;
    std::vector<SDL_Event> events;
    std::vector<std::uint16_t> codes;
    std::uint8_t shiftFlags;
};

// The modifier state that SDL puts into a key event, by side. The tests combine these with | when
// several keys are held.
constexpr Uint16 kLShift = KMOD_LSHIFT;
constexpr Uint16 kRShift = KMOD_RSHIFT;
constexpr Uint16 kLCtrl = KMOD_LCTRL;
constexpr Uint16 kLAlt = KMOD_LALT;

TEST(KeyTranslator, TurnsKeyAndTextEventsIntoBiosCodesAndShiftFlags) {
    // The high byte is the scan code and the low byte the character in code page 866: Ж on the
    // semicolon key gives 0x27 and 0x86. Text without a key press before it has scan code 0, so Ж
    // alone gives 0x0086. The flags are right Shift 1, left Shift 2, Ctrl 4 and Alt 8, and AltGr
    // sets none of them.
    const std::vector<Case> cases = {
        {"a", {Down(SDL_SCANCODE_A), Text("a")}, {0x1E61}, 0x00},
        {"Shift+a",
         {Down(SDL_SCANCODE_LSHIFT, kLShift), Down(SDL_SCANCODE_A, kLShift), Text("A")},
         {0x1E41},
         0x02},
        {"Russian layout: Q types й", {Down(SDL_SCANCODE_Q), Text("й")}, {0x10A9}, 0x00},
        {"Russian layout: the grave key types ё",
         {Down(SDL_SCANCODE_GRAVE), Text("ё")},
         {0x29F1},
         0x00},
        {"Russian layout: Shift+; types Ж",
         {Down(SDL_SCANCODE_LSHIFT, kLShift), Down(SDL_SCANCODE_SEMICOLON, kLShift), Text("Ж")},
         {0x2786},
         0x02},
        {"AltGr is a layout shift and types",
         {Down(SDL_SCANCODE_RALT, KMOD_MODE), Down(SDL_SCANCODE_Q, KMOD_MODE), Text("@")},
         {0x1040},
         0x00},
        {"Alt+X gives its code, not the x that SDL also sends",
         {Down(SDL_SCANCODE_LALT, kLAlt), Down(SDL_SCANCODE_X, kLAlt), Text("x")},
         {0x2D00},
         0x08},
        {"Ctrl+C",
         {Down(SDL_SCANCODE_LCTRL, kLCtrl), Down(SDL_SCANCODE_C, kLCtrl)},
         {0x2E03},
         0x04},
        {"Ctrl+Break",
         {Down(SDL_SCANCODE_LCTRL, kLCtrl), Down(SDL_SCANCODE_PAUSE, kLCtrl)},
         {0x0000},
         0x04},
        {"Pause alone gives nothing", {Down(SDL_SCANCODE_PAUSE)}, {}, 0x00},
        {"Ctrl+Shift+letter gives the control code",
         {Down(SDL_SCANCODE_Y, kLCtrl | kLShift)},
         {0x1519},
         0x06},
        {"Esc, F1, F12",
         {Down(SDL_SCANCODE_ESCAPE), Down(SDL_SCANCODE_F1), Down(SDL_SCANCODE_F12)},
         {0x011B, 0x3B00, 0x8600},
         0x00},
        {"Shift+F2", {Down(SDL_SCANCODE_F2, kLShift)}, {0x5500}, 0x02},
        {"Enter and keypad Enter",
         {Down(SDL_SCANCODE_RETURN), Down(SDL_SCANCODE_KP_ENTER)},
         {0x1C0D, 0x1C0D},
         0x00},
        {"Ctrl+Enter", {Down(SDL_SCANCODE_RETURN, kLCtrl)}, {0x1C0A}, 0x04},
        {"Tab, Shift+Tab, Backspace",
         {Down(SDL_SCANCODE_TAB), Down(SDL_SCANCODE_TAB, kLShift), Down(SDL_SCANCODE_BACKSPACE)},
         {0x0F09, 0x0F00, 0x0E08},
         0x00},
        {"Shift+Left is the plain arrow with Shift in the flags",
         {Down(SDL_SCANCODE_LSHIFT, kLShift), Down(SDL_SCANCODE_LEFT, kLShift)},
         {0x4B00},
         0x02},
        {"right Shift+Right",
         {Down(SDL_SCANCODE_RSHIFT, kRShift), Down(SDL_SCANCODE_RIGHT, kRShift)},
         {0x4D00},
         0x01},
        {"both Shift keys",
         {Down(SDL_SCANCODE_LSHIFT, kLShift), Down(SDL_SCANCODE_RSHIFT, KMOD_SHIFT)},
         {},
         0x03},
        {"Ctrl+Left, Ctrl+PgUp",
         {Down(SDL_SCANCODE_LEFT, kLCtrl), Down(SDL_SCANCODE_PAGEUP, kLCtrl)},
         {0x7300, 0x8400},
         0x04},
        {"Ctrl+Ins, Shift+Del",
         {Down(SDL_SCANCODE_INSERT, kLCtrl), Down(SDL_SCANCODE_DELETE, kLShift)},
         {0x0400, 0x0700},
         0x02},
        {"Alt+1 and Alt+=",
         {Down(SDL_SCANCODE_1, kLAlt), Down(SDL_SCANCODE_EQUALS, kLAlt)},
         {0x7800, 0x8300},
         0x08},
        {"releasing Shift clears its flag",
         {Down(SDL_SCANCODE_LSHIFT, kLShift), Up(SDL_SCANCODE_LSHIFT)},
         {},
         0x00},
        {"Gray+ and Gray-",
         {Down(SDL_SCANCODE_KP_PLUS), Text("+"), Down(SDL_SCANCODE_KP_MINUS), Text("-")},
         {0x4E2B, 0x4A2D},
         0x00},
        {"keypad 8 with Num Lock types 8",
         {Down(SDL_SCANCODE_KP_8, KMOD_NUM), Text("8")},
         {0x4838},
         0x00},
        {"keypad 8 without Num Lock is Up, whatever text follows",
         {Down(SDL_SCANCODE_KP_8), Text("8")},
         {0x4800},
         0x00},
        {"a key that the layout types nothing on (a dead key) gives nothing",
         {Down(SDL_SCANCODE_APOSTROPHE)},
         {},
         0x00},
        {"a character outside code page 866 types nothing",
         {Down(SDL_SCANCODE_E), Text("€")},
         {},
         0x00},
        {"text from an input method has no scan code", {Text("Жx")}, {0x0086, 0x0078}, 0x00},
        {"a held key repeats",
         {Down(SDL_SCANCODE_A), Text("a"), Repeat(SDL_SCANCODE_A), Text("a"),
          Repeat(SDL_SCANCODE_DOWN), Repeat(SDL_SCANCODE_DOWN)},
         {0x1E61, 0x1E61, 0x5000, 0x5000},
         0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Translated result = TranslateAll(c.events);
        EXPECT_EQ(result.codes, c.codes);
        EXPECT_EQ(result.shiftFlags, c.shiftFlags);
        // Alt+Enter has a test of its own, so nothing in this table may toggle full screen.
        EXPECT_EQ(result.fullScreenToggles, 0);
    }
}

// Alt held while digits are typed on the keypad composes a decimal code, which arrives with scan
// code 0 when Alt goes up; the BIOS keeps it in a byte.
TEST(KeyTranslator, AltWithKeypadDigitsTypesTheCodeOnRelease) {
    // Scancodes of the keypad digits to press under Alt, and the codes they should leave.
    struct AltCase {
        std::vector<SDL_Scancode> digits;
        std::vector<std::uint16_t> codes;
    };
    // The number is read as decimal and cut to a byte: 2, 5, 7 gives 257 = 0x101, which leaves
    // 0x01. Leading zeros change nothing, so 0, 0, 1 gives 1, while a single 0 gives no code.
    const std::vector<AltCase> cases = {
        {{SDL_SCANCODE_KP_6, SDL_SCANCODE_KP_5}, {0x0041}},
        {{SDL_SCANCODE_KP_2, SDL_SCANCODE_KP_3, SDL_SCANCODE_KP_3}, {0x00E9}},
        {{SDL_SCANCODE_KP_0, SDL_SCANCODE_KP_0, SDL_SCANCODE_KP_1}, {0x0001}},
        {{SDL_SCANCODE_KP_2, SDL_SCANCODE_KP_5, SDL_SCANCODE_KP_5}, {0x00FF}},
        {{SDL_SCANCODE_KP_2, SDL_SCANCODE_KP_5, SDL_SCANCODE_KP_7}, {0x0001}},
        {{SDL_SCANCODE_KP_0}, {}},
        {{}, {}},
    };
    for (const AltCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.digits));
        std::vector<SDL_Event> events = {Down(SDL_SCANCODE_LALT, kLAlt)};
        for (const SDL_Scancode digit : c.digits) {
            // Num Lock is on here, and the digits must still build the Alt code instead of being
            // typed.
            events.push_back(Down(digit, kLAlt | KMOD_NUM));
            // The same text follows every digit. It must be ignored, or codes for '5' would appear
            // among the results.
            events.push_back(Text("5"));
            events.push_back(Up(digit, kLAlt | KMOD_NUM));
        }
        // With no modifiers left in the event, Alt counts as released and the number collected so
        // far is typed.
        events.push_back(Up(SDL_SCANCODE_LALT));
        const Translated result = TranslateAll(events);
        EXPECT_EQ(result.codes, c.codes);
        EXPECT_EQ(result.shiftFlags, 0x00);
    }
}

// Releasing the right Alt leaves the left one held, so the 6 is not typed yet. Alt+X gives its own
// code, 0x2D00, and drops the 6. Only the 5 typed after it is left when the last Alt key goes up,
// which gives 0x0005.
TEST(KeyTranslator, AltCodeWaitsForBothAltKeysAndRestartsAfterAnotherKey) {
    const Translated result = TranslateAll({
        Down(SDL_SCANCODE_LALT, kLAlt),
        Down(SDL_SCANCODE_RALT, KMOD_ALT),
        Down(SDL_SCANCODE_KP_6, KMOD_ALT),
        Up(SDL_SCANCODE_RALT, kLAlt),
        Down(SDL_SCANCODE_X, kLAlt),
        Down(SDL_SCANCODE_KP_5, kLAlt),
        Up(SDL_SCANCODE_LALT),
    });
    EXPECT_EQ(result.codes, (std::vector<std::uint16_t>{0x2D00, 0x0005}));
}

// Sends a press, a repeat, the text and the releases for either Enter key. Only the press may
// toggle, and neither the key nor its carriage return may give a code, as the program would
// otherwise see an Enter that was meant for the window.
TEST(KeyTranslator, AltEnterTogglesFullScreenOnceAndNeverReachesTheProgram) {
    for (const SDL_Scancode enter : {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER}) {
        SCOPED_TRACE(enter);
        const Translated result = TranslateAll({
            Down(SDL_SCANCODE_LALT, kLAlt),
            Down(enter, kLAlt),
            Repeat(enter, kLAlt),
            Text("\r"),
            Up(enter, kLAlt),
            Up(SDL_SCANCODE_LALT),
        });
        EXPECT_TRUE(result.codes.empty());
        EXPECT_EQ(result.fullScreenToggles, 1);
    }
}

}  // namespace
}  // namespace sdlfe
