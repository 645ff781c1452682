// Turns a front-end's key and text events into the codes and shift flags a PC keyboard BIOS keeps.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/pc/bios_keys.h"
#include "platform/screen/key_event.h"

namespace screen {

// What one event means to the emulated PC, and to the front-end.
struct KeyOutput {
    std::vector<std::uint16_t> codes{};      // for the BIOS buffer, in this order
    std::optional<std::uint8_t> shiftFlags;  // bits 0-3 of 0040h:0017h, after every key event
    bool toggleFullScreen = false;           // Alt+Enter, which the program never sees
};

// Bits 0-3 of the BIOS shift flags (right Shift, left Shift, Ctrl, Alt) for the modifiers held.
std::uint8_t ShiftFlagsOf(const KeyModifiers& modifiers);

// Keys that type a character wait for the text event the host sends after them, so that the host's
// layout decides the character (a Russian layout types Cyrillic) while the key gives the scan
// code. Every other key, and every key with Ctrl or Alt, gives the BIOS code of its own.
class KeyTranslator {
  public:
    KeyOutput Translate(const KeyEvent& event);

  private:
    KeyOutput KeyDown(const KeyEvent& event);
    KeyOutput KeyUp(const KeyEvent& event);
    KeyOutput Text(const KeyEvent& event);
    // Alt with a keypad digit adds the digit to the decimal code, as the BIOS does.
    bool ComposeAltCode(pc::Key key);

    std::optional<pc::Key> typingKey_;  // pressed last, its character still to come
    bool textIsNoCharacter_ = false;    // it gave a code of its own, or Ctrl or Alt was held
    std::optional<std::uint8_t> altCode_;
};

}  // namespace screen
