/*
 * Takes SDL events directly and gives the BIOS codes and shift flags they stand for. Key presses
 * and text input work as a pair: KeyDown either sends a code and marks the coming text as spent,
 * or remembers the key and leaves the character to Text. Alt with keypad digits builds a code over
 * several presses, which KeyUp sends. What one call leaves behind decides what the next one does,
 * so events must not be reordered or split between translators.
 */
#include "platform/sdl/key_translator.h"

#include <string>
#include <utility>

#include "platform/pc/cp866.h"
#include "platform/pc/low_memory.h"
#include "platform/sdl/scancode_keys.h"

namespace sdlfe {

namespace {

using pc::Key;

pc::Modifiers ModifiersOf(std::uint16_t mod) {
    // KMOD_SHIFT covers both sides, as the code lookup needs only to know that Shift is held;
    // ShiftFlagsOf tells them apart.
    return {.shift = (mod & KMOD_SHIFT) != 0,
            .ctrl = (mod & KMOD_CTRL) != 0,
            .alt = (mod & KMOD_ALT) != 0,
            .numLock = (mod & KMOD_NUM) != 0};
}

std::optional<int> KeypadDigit(Key key) {
    // Counts from Keypad0, so the digit keys must stay together and in order in Key.
    const int position = static_cast<int>(key) - static_cast<int>(Key::Keypad0);
    if (position >= 0 && position <= 9) {
        return position;
    }
    return std::nullopt;
}

bool IsEnter(Key key) {
    return key == Key::Enter || key == Key::KeypadEnter;
}

// A code whose character is printable comes from a key that types; the layout may type another
// character on it, or none (a dead key).
bool TypesCharacter(std::uint16_t code, pc::Modifiers modifiers) {
    // The low byte of a BIOS code is its character; below 20h are control characters, such as 0Dh
    // for Enter, which are sent at once.
    return !modifiers.ctrl && !modifiers.alt && (code & 0xFF) >= 0x20;
}

}  // namespace

std::uint8_t ShiftFlagsOf(std::uint16_t mod) {
    std::uint8_t flags = 0;
    // Each key held adds its own bit, so left Shift with Ctrl gives 02h | 04h = 06h.
    if (mod & KMOD_RSHIFT) {
        flags |= pc::BiosDataArea::kRightShift;
    }
    if (mod & KMOD_LSHIFT) {
        flags |= pc::BiosDataArea::kLeftShift;
    }
    if (mod & KMOD_CTRL) {
        flags |= pc::BiosDataArea::kCtrl;
    }
    if (mod & KMOD_ALT) {
        flags |= pc::BiosDataArea::kAlt;
    }
    return flags;
}

KeyOutput KeyTranslator::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
            return KeyDown(event.key);
        case SDL_KEYUP:
            return KeyUp(event.key);
        case SDL_TEXTINPUT:
            return Text(event.text);
        default:
            return {};
    }
}

KeyOutput KeyTranslator::KeyDown(const SDL_KeyboardEvent& event) {
    KeyOutput out{.shiftFlags = ShiftFlagsOf(event.keysym.mod)};
    const pc::Modifiers modifiers = ModifiersOf(event.keysym.mod);
    // A press replaces whatever the last one was waiting for, so text is never paired with an
    // older key.
    typingKey_.reset();
    textIsNoCharacter_ = modifiers.ctrl || modifiers.alt;
    const std::optional<Key> key = KeyOfScancode(event.keysym.scancode);
    if (!key) {
        return out;
    }
    if (modifiers.alt && IsEnter(*key)) {
        // Auto-repeat of a held Alt+Enter is swallowed without another toggle.
        out.toggleFullScreen = event.repeat == 0;
        return out;
    }
    // A non-digit clears the composed code inside this call and then goes on to the lookup below.
    if (modifiers.alt && ComposeAltCode(*key)) {
        return out;
    }
    const std::optional<std::uint16_t> code = pc::BiosKeyCode(*key, modifiers);
    if (code && TypesCharacter(*code, modifiers)) {
        typingKey_ = *key;
        return out;
    }
    // Reached by keys that won't wait for text, with or without a code; text the host still sends
    // for them is ignored.
    textIsNoCharacter_ = true;
    if (code) {
        out.codes.push_back(*code);
    }
    return out;
}

bool KeyTranslator::ComposeAltCode(Key key) {
    const std::optional<int> digit = KeypadDigit(key);
    if (!digit) {
        altCode_.reset();
        return false;
    }
    // Starts from 0 at the first digit: 1, 6, 0 goes 1, 16, 160. Above 255 the value wraps.
    altCode_ = static_cast<std::uint8_t>(altCode_.value_or(0) * 10 + *digit);
    return true;
}

// The composed code arrives when the last Alt key goes up, with scan code 0; code 0 gives
// nothing.
KeyOutput KeyTranslator::KeyUp(const SDL_KeyboardEvent& event) {
    KeyOutput out{.shiftFlags = ShiftFlagsOf(event.keysym.mod)};
    if ((event.keysym.mod & KMOD_ALT) == 0 && altCode_) {
        if (*altCode_ != 0) {
            out.codes.push_back(*altCode_);
        }
        // Cleared even for code 0, so a later key release can't send it again.
        altCode_.reset();
    }
    return out;
}

// Text that no key press announced comes from an input method; like a code composed with Alt,
// it has no scan code.
KeyOutput KeyTranslator::Text(const SDL_TextInputEvent& event) {
    KeyOutput out;
    // Both marks serve one text event only, and are cleared even when that text is dropped.
    const std::optional<Key> key = std::exchange(typingKey_, std::nullopt);
    if (std::exchange(textIsNoCharacter_, false)) {
        return out;
    }
    const std::optional<std::string> characters = cp866::FromUtf8(event.text);
    if (!characters) {
        return out;
    }
    for (const char c : *characters) {
        const auto character = static_cast<std::uint8_t>(c);
        // Several characters in one text event all get the scan code of the same key.
        out.codes.push_back(key ? pc::TypedKeyCode(*key, character) : character);
    }
    return out;
}

}  // namespace sdlfe
