// A host's key or text event in the PC's terms, as every front-end hands it to the key translator.
#pragma once

#include <optional>
#include <string>

#include "platform/pc/bios_keys.h"

namespace screen {

// The modifier keys held as the host reports them, after the event: a modifier key's own press or
// release already shows in its event. AltGr, a layout shift, is not Alt.
struct KeyModifiers {
    bool leftShift = false;
    bool rightShift = false;
    bool ctrl = false;
    bool alt = false;
    bool numLock = false;
};

struct KeyEvent {
    enum class Kind { Down, Up, Text };

    Kind kind = Kind::Down;
    // Down and Up: the PC key at the same place on the keyboard, whatever the host's layout;
    // nothing for the shift keys, the locks and keys the PC keyboard lacks.
    std::optional<pc::Key> key{};
    KeyModifiers modifiers{};
    bool repeat = false;  // Down: the key is held and the host repeats it
    // Text: the characters the host's layout typed, in UTF-8, after the Down of the key.
    std::string text{};
};

}  // namespace screen
