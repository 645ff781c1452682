// The files korvelin-drive writes when the run ends: screen text, cells, picture, banks, state.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/pc/vga_adapter.h"

namespace headless {

struct OutputFiles {
    std::optional<std::filesystem::path> screen;  // UTF-8 text, one line per row
    std::optional<std::filesystem::path> cells;   // rows x 80 x (character, attribute)
    std::optional<std::filesystem::path> png;     // one pixel per dot, without the cursor
    std::optional<std::filesystem::path> bank0;   // the 8192 bytes of character bank 0
    std::optional<std::filesystem::path> bank1;
    std::optional<std::filesystem::path> state;  // see StateText
};

// Writes every file asked for and returns a message for each that could not be written.
std::vector<std::string> WriteOutputs(const pc::VgaAdapter& vga, const OutputFiles& files);

}  // namespace headless
