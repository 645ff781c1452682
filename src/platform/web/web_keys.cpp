/*
 * Turns a page's keyboard events into the key events the emulated PC's keyboard feed takes. One
 * table pairs browser key codes with PC keys and serves both directions: KeyOfCode searches it for
 * a single event, and ProgramKeyCodes lists its names for the page. KeyEventsOf joins the two
 * sides of an event, taking the physical key from the code and the typed text from the character
 * the browser's layout gave.
 */
#include "platform/web/web_keys.h"

#include <array>
#include <utility>

namespace webfe {

namespace {

using pc::Key;

// Two names may lead to one key, as Backslash and IntlBackslash do, but a name should stand here
// once, since the search stops at its first match. Names must hold no blank, because
// ProgramKeyCodes separates them with one.
constexpr auto kKeys = std::to_array<std::pair<std::string_view, Key>>({
    {"Escape", Key::Esc},
    {"Digit1", Key::Digit1},
    {"Digit2", Key::Digit2},
    {"Digit3", Key::Digit3},
    {"Digit4", Key::Digit4},
    {"Digit5", Key::Digit5},
    {"Digit6", Key::Digit6},
    {"Digit7", Key::Digit7},
    {"Digit8", Key::Digit8},
    {"Digit9", Key::Digit9},
    {"Digit0", Key::Digit0},
    {"Minus", Key::Minus},
    {"Equal", Key::Equals},
    {"Backspace", Key::Backspace},
    {"Tab", Key::Tab},
    {"KeyQ", Key::Q},
    {"KeyW", Key::W},
    {"KeyE", Key::E},
    {"KeyR", Key::R},
    {"KeyT", Key::T},
    {"KeyY", Key::Y},
    {"KeyU", Key::U},
    {"KeyI", Key::I},
    {"KeyO", Key::O},
    {"KeyP", Key::P},
    {"BracketLeft", Key::LeftBracket},
    {"BracketRight", Key::RightBracket},
    {"Enter", Key::Enter},
    {"KeyA", Key::A},
    {"KeyS", Key::S},
    {"KeyD", Key::D},
    {"KeyF", Key::F},
    {"KeyG", Key::G},
    {"KeyH", Key::H},
    {"KeyJ", Key::J},
    {"KeyK", Key::K},
    {"KeyL", Key::L},
    {"Semicolon", Key::Semicolon},
    {"Quote", Key::Apostrophe},
    {"Backquote", Key::Grave},
    {"Backslash", Key::Backslash},
    {"IntlBackslash", Key::Backslash},
    {"KeyZ", Key::Z},
    {"KeyX", Key::X},
    {"KeyC", Key::C},
    {"KeyV", Key::V},
    {"KeyB", Key::B},
    {"KeyN", Key::N},
    {"KeyM", Key::M},
    {"Comma", Key::Comma},
    {"Period", Key::Period},
    {"Slash", Key::Slash},
    {"Space", Key::Space},
    {"F1", Key::F1},
    {"F2", Key::F2},
    {"F3", Key::F3},
    {"F4", Key::F4},
    {"F5", Key::F5},
    {"F6", Key::F6},
    {"F7", Key::F7},
    {"F8", Key::F8},
    {"F9", Key::F9},
    {"F10", Key::F10},
    {"F11", Key::F11},
    {"F12", Key::F12},
    {"Home", Key::Home},
    {"ArrowUp", Key::Up},
    {"PageUp", Key::PgUp},
    {"ArrowLeft", Key::Left},
    {"ArrowRight", Key::Right},
    {"End", Key::End},
    {"ArrowDown", Key::Down},
    {"PageDown", Key::PgDn},
    {"Insert", Key::Ins},
    {"Delete", Key::Del},
    {"NumpadMultiply", Key::GrayStar},
    {"NumpadSubtract", Key::GrayMinus},
    {"NumpadAdd", Key::GrayPlus},
    {"NumpadDivide", Key::GraySlash},
    {"NumpadEnter", Key::KeypadEnter},
    {"Numpad0", Key::Keypad0},
    {"Numpad1", Key::Keypad1},
    {"Numpad2", Key::Keypad2},
    {"Numpad3", Key::Keypad3},
    {"Numpad4", Key::Keypad4},
    {"Numpad5", Key::Keypad5},
    {"Numpad6", Key::Keypad6},
    {"Numpad7", Key::Keypad7},
    {"Numpad8", Key::Keypad8},
    {"Numpad9", Key::Keypad9},
    {"NumpadDecimal", Key::KeypadPeriod},
    {"Pause", Key::Break},
});

// KeyboardEvent.key holds one character, not a key's name: one code point of UTF-8.
bool IsOneCharacter(std::string_view key) {
    if (key.empty()) {
        return false;
    }
    const auto lead = static_cast<unsigned char>(key.front());
    // The lead byte tells how many bytes the code point takes, and the text must have just that
    // many. A Cyrillic letter led by 0xD1 needs 2 and has 2, so it passes; "F1" is led by 0x46,
    // needs 1 and has 2, so it counts as a name.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return key.size() == length;
}

}  // namespace

std::optional<pc::Key> KeyOfCode(std::string_view code) {
    for (const auto& [name, key] : kKeys) {
        if (name == code) {
            return key;
        }
    }
    return std::nullopt;
}

std::string ProgramKeyCodes() {
    std::string codes;
    for (const auto& [name, key] : kKeys) {
        if (!codes.empty()) {
            codes += ' ';
        }
        codes += name;
    }
    return codes;
}

std::vector<screen::KeyEvent> KeyEventsOf(const PageKey& key) {
    using Kind = screen::KeyEvent::Kind;
    // A code outside the table still makes an event, with an empty key but with its modifiers, so
    // a shift key's press and release are passed on too.
    std::vector<screen::KeyEvent> events{{.kind = key.down ? Kind::Down : Kind::Up,
                                          .key = KeyOfCode(key.code),
                                          .modifiers = key.modifiers,
                                          .repeat = key.repeat}};
    // The text follows the press in the same list, and a release adds none. The code "Enter" with
    // the key "Enter" gives a Down alone; "KeyF" with a one-letter key gives Down, then Text.
    if (key.down && IsOneCharacter(key.key)) {
        events.push_back({.kind = Kind::Text, .text = key.key});
    }
    return events;
}

}  // namespace webfe
