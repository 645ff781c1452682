/*
 * Translates SDL's key presses, releases and text input into the front-end's own key events, and
 * gives nothing for other events. Keys are looked up by scancode, the position on the keyboard,
 * while the character the layout makes of them comes separately as text.
 */
#include "platform/sdl/key_events.h"

#include "platform/sdl/scancode_keys.h"

namespace sdlfe {

namespace {

screen::KeyEvent KeyboardEventOf(screen::KeyEvent::Kind kind, const SDL_KeyboardEvent& event) {
    return {.kind = kind,
            .key = KeyOfScancode(event.keysym.scancode),
            .modifiers = ModifiersOf(event.keysym.mod),
            .repeat = event.repeat != 0};
}

}  // namespace

screen::KeyModifiers ModifiersOf(std::uint16_t mod) {
    // The two Shift keys stay apart because the BIOS has a flag for each; Ctrl and Alt count while
    // either side is held.
    return {.leftShift = (mod & KMOD_LSHIFT) != 0,
            .rightShift = (mod & KMOD_RSHIFT) != 0,
            .ctrl = (mod & KMOD_CTRL) != 0,
            .alt = (mod & KMOD_ALT) != 0,
            .numLock = (mod & KMOD_NUM) != 0};
}

std::optional<screen::KeyEvent> KeyEventOf(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
            return KeyboardEventOf(screen::KeyEvent::Kind::Down, event.key);
        case SDL_KEYUP:
            return KeyboardEventOf(screen::KeyEvent::Kind::Up, event.key);
        case SDL_TEXTINPUT:
            return screen::KeyEvent{.kind = screen::KeyEvent::Kind::Text, .text = event.text.text};
        default:
            return std::nullopt;
    }
}

}  // namespace sdlfe
