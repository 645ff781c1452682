/*
 * Turns key and text events, one at a time, into BIOS key codes and shift flags. A press whose
 * code holds a printable character sends nothing yet: KeyDown keeps the key, and the next Text
 * call joins it to the character the host typed. A press with a code of its own, or with Ctrl or
 * Alt, marks the text after it to be dropped, so that it isn't counted twice. Keypad digits under
 * Alt gather over several presses until KeyUp sends the result. All this state lasts between
 * calls, so one translator has to get the events in the order they happened.
 */
#include "platform/screen/key_translator.h"

#include <string>
#include <utility>

#include "platform/pc/cp866.h"
#include "platform/pc/low_memory.h"

namespace screen {

namespace {

using pc::Key;

pc::Modifiers ModifiersOf(const KeyModifiers& held) {
    return {.shift = held.leftShift || held.rightShift,
            .ctrl = held.ctrl,
            .alt = held.alt,
            .numLock = held.numLock};
}

std::optional<int> KeypadDigit(Key key) {
    // Relies on the ten values from Keypad0 on being the digits in ascending order; a key listed
    // earlier gives a negative position and is refused.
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
    return !modifiers.ctrl && !modifiers.alt && (code & 0xFF) >= 0x20;
}

}  // namespace

std::uint8_t ShiftFlagsOf(const KeyModifiers& modifiers) {
    std::uint8_t flags = 0;
    if (modifiers.rightShift) {
        flags |= pc::BiosDataArea::kRightShift;
    }
    if (modifiers.leftShift) {
        flags |= pc::BiosDataArea::kLeftShift;
    }
    if (modifiers.ctrl) {
        flags |= pc::BiosDataArea::kCtrl;
    }
    if (modifiers.alt) {
        flags |= pc::BiosDataArea::kAlt;
    }
    return flags;
}

KeyOutput KeyTranslator::Translate(const KeyEvent& event) {
    switch (event.kind) {
        case KeyEvent::Kind::Down:
            return KeyDown(event);
        case KeyEvent::Kind::Up:
            return KeyUp(event);
        case KeyEvent::Kind::Text:
            return Text(event);
    }
    return {};
}

KeyOutput KeyTranslator::KeyDown(const KeyEvent& event) {
    KeyOutput out{.shiftFlags = ShiftFlagsOf(event.modifiers)};
    const pc::Modifiers modifiers = ModifiersOf(event.modifiers);
    // Forgets a key whose text never came, such as a dead key, or later text would go out with the
    // wrong scan code.
    typingKey_.reset();
    textIsNoCharacter_ = modifiers.ctrl || modifiers.alt;
    const std::optional<Key> key = event.key;
    if (!key) {
        return out;
    }
    if (modifiers.alt && IsEnter(*key)) {
        // Holding the keys down repeats the press; only the first one toggles, or the window would
        // flicker between both modes.
        out.toggleFullScreen = !event.repeat;
        return out;
    }
    // Has to come before the code lookup: a digit taken here must not also send a code of its own.
    if (modifiers.alt && ComposeAltCode(*key)) {
        return out;
    }
    const std::optional<std::uint16_t> code = pc::BiosKeyCode(*key, modifiers);
    if (code && TypesCharacter(*code, modifiers)) {
        typingKey_ = *key;
        return out;
    }
    textIsNoCharacter_ = true;
    if (code) {
        out.codes.push_back(*code);
    }
    return out;
}

bool KeyTranslator::ComposeAltCode(Key key) {
    const std::optional<int> digit = KeypadDigit(key);
    if (!digit) {
        // Any other key pressed with Alt drops the digits gathered so far.
        altCode_.reset();
        return false;
    }
    // The cast keeps the low eight bits: 3, 0, 0 goes 3, 30, 300 and ends as 44.
    altCode_ = static_cast<std::uint8_t>(altCode_.value_or(0) * 10 + *digit);
    return true;
}

// The composed code arrives when the last Alt key goes up, with scan code 0; code 0 gives
// nothing.
KeyOutput KeyTranslator::KeyUp(const KeyEvent& event) {
    KeyOutput out{.shiftFlags = ShiftFlagsOf(event.modifiers)};
    if (!event.modifiers.alt && altCode_) {
        if (*altCode_ != 0) {
            out.codes.push_back(*altCode_);
        }
        altCode_.reset();
    }
    return out;
}

// Text that no key press announced comes from an input method; like a code composed with Alt,
// it has no scan code.
KeyOutput KeyTranslator::Text(const KeyEvent& event) {
    KeyOutput out;
    // Taking the key and the mark clears both, so a second text event before the next press counts
    // as text without a key.
    const std::optional<Key> key = std::exchange(typingKey_, std::nullopt);
    if (std::exchange(textIsNoCharacter_, false)) {
        return out;
    }
    const std::optional<std::string> characters = cp866::FromUtf8(event.text);
    if (!characters) {
        return out;
    }
    for (const char c : *characters) {
        // Unsigned first, since a signed char of 80h would widen to the code FF80h instead of
        // 0080h.
        const auto character = static_cast<std::uint8_t>(c);
        out.codes.push_back(key ? pc::TypedKeyCode(*key, character) : character);
    }
    return out;
}

}  // namespace screen
