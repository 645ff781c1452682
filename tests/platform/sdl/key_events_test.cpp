/*
 * Checks how SDL events become the front-end's own key events. The first test sends key presses,
 * repeats and releases through KeyEventOf and compares kind, key, modifiers and repeat mark with a
 * table. The second covers text and an event that has nothing to do with keys.
 */
#include "platform/sdl/key_events.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "sdl_events.h"

namespace sdlfe {
namespace {

using pc::Key;
using test::Down;
using test::Repeat;
using test::Text;
using test::Up;

// The expected fields of a key event, with the modifiers packed into one byte so that a table row
// stays short.
struct Told {
    screen::KeyEvent::Kind kind;
    std::optional<Key> key;
    std::uint8_t shiftFlagsAsBios;  // right Shift 1, left Shift 2, Ctrl 4, Alt 8, Num Lock 16
    bool repeat;
};

// Gives each modifier a bit of its own, so one comparison checks all five: Ctrl with Alt is 4 | 8
// = 0x0C.
std::uint8_t Bits(const screen::KeyModifiers& m) {
    return static_cast<std::uint8_t>((m.rightShift ? 1 : 0) | (m.leftShift ? 2 : 0) |
                                     (m.ctrl ? 4 : 0) | (m.alt ? 8 : 0) | (m.numLock ? 16 : 0));
}

TEST(SdlKeyEvents, TellTheKeyAtItsPlaceAndTheModifiersHeld) {
    using Kind = screen::KeyEvent::Kind;
    struct Case {
        const char* what;
        SDL_Event event;
        Told told;
    };
    // Keys go by scancode, their place on the keyboard, whatever the layout types there. Shift and
    // Alt have no PC key and give nullopt, yet the event still arrives, since its modifiers
    // matter.
    const std::vector<Case> cases = {
        {"a letter", Down(SDL_SCANCODE_A), {Kind::Down, Key::A, 0x00, false}},
        {"left Shift, a key of no PC code",
         Down(SDL_SCANCODE_LSHIFT, KMOD_LSHIFT),
         {Kind::Down, std::nullopt, 0x02, false}},
        {"both Shift keys",
         Down(SDL_SCANCODE_RSHIFT, KMOD_SHIFT),
         {Kind::Down, std::nullopt, 0x03, false}},
        {"right Ctrl and left Alt",
         Down(SDL_SCANCODE_X, KMOD_RCTRL | KMOD_LALT),
         {Kind::Down, Key::X, 0x0C, false}},
        {"AltGr is a layout shift, not Alt",
         Down(SDL_SCANCODE_Q, KMOD_MODE),
         {Kind::Down, Key::Q, 0x00, false}},
        {"keypad 8 with Num Lock",
         Down(SDL_SCANCODE_KP_8, KMOD_NUM),
         {Kind::Down, Key::Keypad8, 0x10, false}},
        {"the 102nd key types Backslash",
         Down(SDL_SCANCODE_NONUSBACKSLASH),
         {Kind::Down, Key::Backslash, 0x00, false}},
        {"Pause is Break",
         Down(SDL_SCANCODE_PAUSE, KMOD_LCTRL),
         {Kind::Down, Key::Break, 0x04, false}},
        {"a held key", Repeat(SDL_SCANCODE_DOWN), {Kind::Down, Key::Down, 0x00, true}},
        {"a release", Up(SDL_SCANCODE_LALT), {Kind::Up, std::nullopt, 0x00, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<screen::KeyEvent> event = KeyEventOf(c.event);
        // Stops the test here if there is no event, because the lines below dereference it.
        ASSERT_TRUE(event);
        EXPECT_EQ(event->kind, c.told.kind);
        EXPECT_EQ(event->key, c.told.key);
        EXPECT_EQ(Bits(event->modifiers), c.told.shiftFlagsAsBios);
        EXPECT_EQ(event->repeat, c.told.repeat);
    }
}

TEST(SdlKeyEvents, TextKeepsItsUtf8AndOtherEventsAreNoKeys) {
    const std::optional<screen::KeyEvent> text = KeyEventOf(Text("Жx"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->kind, screen::KeyEvent::Kind::Text);
    EXPECT_EQ(text->text, "Жx");

    // Mouse motion stands for the events that are not about keys, for which the result is empty.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    EXPECT_FALSE(KeyEventOf(motion));
}

}  // namespace
}  // namespace sdlfe
