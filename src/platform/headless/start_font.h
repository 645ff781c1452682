// The font a screen driver left in bank 0 before the program started, read from a raw file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "platform/pc/machine.h"

namespace headless {

// The file's bytes when it holds 256 glyphs of 4 to 16 lines, else why it cannot be used.
std::variant<std::vector<std::uint8_t>, std::string> ReadStartFont(
    const std::filesystem::path& file);

// Loads the font into bank 0 with interrupt 10h function 1100h, as a screen driver does: the
// character height of the mode stays, and slot rows past the font's height keep their bytes.
void InstallStartFont(pc::Machine& machine, const std::vector<std::uint8_t>& font);

}  // namespace headless
