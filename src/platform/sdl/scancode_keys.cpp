/*
 * Turns SDL's physical key codes into the emulated PC's keys by looking them up in one constant
 * table. The single public function scans that table and keeps no state between calls, so calls
 * may come in any order. Which keys are known is decided by the table alone: supporting another
 * key takes a new row and no new code.
 */
#include "platform/sdl/scancode_keys.h"

#include <array>
#include <utility>

namespace sdlfe {

namespace {

using pc::Key;

// Each scancode stands in one row only, while a PC key may stand in several: three scancodes give
// Key::Backslash. The table therefore can't be read backwards to find the one scancode of a key.
// The main Enter and the keypad's, like the digits of the top row and of the keypad, have separate
// keys, so later code can still tell them apart. std::to_array takes the length from the rows, so
// no count needs changing with them.
constexpr auto kKeys = std::to_array<std::pair<SDL_Scancode, Key>>({
    {SDL_SCANCODE_ESCAPE, Key::Esc},
    {SDL_SCANCODE_1, Key::Digit1},
    {SDL_SCANCODE_2, Key::Digit2},
    {SDL_SCANCODE_3, Key::Digit3},
    {SDL_SCANCODE_4, Key::Digit4},
    {SDL_SCANCODE_5, Key::Digit5},
    {SDL_SCANCODE_6, Key::Digit6},
    {SDL_SCANCODE_7, Key::Digit7},
    {SDL_SCANCODE_8, Key::Digit8},
    {SDL_SCANCODE_9, Key::Digit9},
    {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_Q, Key::Q},
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_E, Key::E},
    {SDL_SCANCODE_R, Key::R},
    {SDL_SCANCODE_T, Key::T},
    {SDL_SCANCODE_Y, Key::Y},
    {SDL_SCANCODE_U, Key::U},
    {SDL_SCANCODE_I, Key::I},
    {SDL_SCANCODE_O, Key::O},
    {SDL_SCANCODE_P, Key::P},
    {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_F, Key::F},
    {SDL_SCANCODE_G, Key::G},
    {SDL_SCANCODE_H, Key::H},
    {SDL_SCANCODE_J, Key::J},
    {SDL_SCANCODE_K, Key::K},
    {SDL_SCANCODE_L, Key::L},
    {SDL_SCANCODE_SEMICOLON, Key::Semicolon},
    {SDL_SCANCODE_APOSTROPHE, Key::Apostrophe},
    {SDL_SCANCODE_GRAVE, Key::Grave},
    {SDL_SCANCODE_BACKSLASH, Key::Backslash},
    // The extra key of 102-key keyboards, beside the left Shift, types what Backslash does on
    // a US layout.
    {SDL_SCANCODE_NONUSBACKSLASH, Key::Backslash},
    {SDL_SCANCODE_NONUSHASH, Key::Backslash},
    {SDL_SCANCODE_Z, Key::Z},
    {SDL_SCANCODE_X, Key::X},
    {SDL_SCANCODE_C, Key::C},
    {SDL_SCANCODE_V, Key::V},
    {SDL_SCANCODE_B, Key::B},
    {SDL_SCANCODE_N, Key::N},
    {SDL_SCANCODE_M, Key::M},
    {SDL_SCANCODE_COMMA, Key::Comma},
    {SDL_SCANCODE_PERIOD, Key::Period},
    {SDL_SCANCODE_SLASH, Key::Slash},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_F1, Key::F1},
    {SDL_SCANCODE_F2, Key::F2},
    {SDL_SCANCODE_F3, Key::F3},
    {SDL_SCANCODE_F4, Key::F4},
    {SDL_SCANCODE_F5, Key::F5},
    {SDL_SCANCODE_F6, Key::F6},
    {SDL_SCANCODE_F7, Key::F7},
    {SDL_SCANCODE_F8, Key::F8},
    {SDL_SCANCODE_F9, Key::F9},
    {SDL_SCANCODE_F10, Key::F10},
    {SDL_SCANCODE_F11, Key::F11},
    {SDL_SCANCODE_F12, Key::F12},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_PAGEUP, Key::PgUp},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_PAGEDOWN, Key::PgDn},
    {SDL_SCANCODE_INSERT, Key::Ins},
    {SDL_SCANCODE_DELETE, Key::Del},
    {SDL_SCANCODE_KP_MULTIPLY, Key::GrayStar},
    {SDL_SCANCODE_KP_MINUS, Key::GrayMinus},
    {SDL_SCANCODE_KP_PLUS, Key::GrayPlus},
    {SDL_SCANCODE_KP_DIVIDE, Key::GraySlash},
    {SDL_SCANCODE_KP_ENTER, Key::KeypadEnter},
    {SDL_SCANCODE_KP_0, Key::Keypad0},
    {SDL_SCANCODE_KP_1, Key::Keypad1},
    {SDL_SCANCODE_KP_2, Key::Keypad2},
    {SDL_SCANCODE_KP_3, Key::Keypad3},
    {SDL_SCANCODE_KP_4, Key::Keypad4},
    {SDL_SCANCODE_KP_5, Key::Keypad5},
    {SDL_SCANCODE_KP_6, Key::Keypad6},
    {SDL_SCANCODE_KP_7, Key::Keypad7},
    {SDL_SCANCODE_KP_8, Key::Keypad8},
    {SDL_SCANCODE_KP_9, Key::Keypad9},
    {SDL_SCANCODE_KP_PERIOD, Key::KeypadPeriod},
    {SDL_SCANCODE_PAUSE, Key::Break},
});

}  // namespace

// Compares the scancode with the rows from the top and stops at the first match.
// SDL_SCANCODE_NONUSHASH, for example, gives Key::Backslash, while SDL_SCANCODE_LSHIFT matches no
// row and gives an empty result.
std::optional<pc::Key> KeyOfScancode(SDL_Scancode scancode) {
    // The order of the rows doesn't affect the result as long as no scancode is repeated; a second
    // row for the same one would never be reached.
    for (const auto& [code, key] : kKeys) {
        if (code == scancode) {
            return key;
        }
    }
    // An empty optional, not some reserved Key value, marks an unknown scancode, so callers must
    // test the result before using it.
    return std::nullopt;
}

}  // namespace sdlfe
