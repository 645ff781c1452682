// Loading a font into the Linux text console that the program was started from.
#pragma once

#include <cstdint>
#include <span>

#include "platform/pc/character_generator.h"

namespace sdlfe {

inline constexpr std::size_t kConsoleFontBytes = pc::kBankBytes;

// Loads 256 glyph slots of 32 bytes into the virtual console behind `fd`, 8 dots wide, keeping
// the console's character height. False when `fd` is no Linux text console (a pipe, a file, a
// pseudo-terminal, a console showing graphics) or the console refuses the font.
bool LoadConsoleFont(int fd, std::span<const std::uint8_t> slots);

// The same for the controlling terminal, or standard input when the process has none.
bool LoadHostConsoleFont(std::span<const std::uint8_t> slots);

}  // namespace sdlfe
