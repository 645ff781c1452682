// Which key types a character: the US layout for ASCII, the Russian one for Cyrillic letters.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/pc/bios_keys.h"

namespace headless {

struct LayoutKey {
    pc::Key key;
    bool shifted = false;
};

// The key (and whether Shift is needed) that types the code page 866 character, or nothing when
// neither layout has it on a key.
std::optional<LayoutKey> KeyTypingCharacter(std::uint8_t character);

// The code the BIOS delivers when the character is typed: its key's scan code with it, or scan
// code 0 for a character that only Alt and the keypad's digits can enter.
std::uint16_t TypedCharacterCode(std::uint8_t character);

}  // namespace headless
