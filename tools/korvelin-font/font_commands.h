// The converter's two commands, each giving the process's exit code.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

#include "model/font_format.h"

namespace fonttool {

inline constexpr int kFileError = 1;

// Prints the file's format, glyph count, glyph size and whether it has a Unicode table.
int RunInfo(const std::filesystem::path& path, std::ostream& out, std::ostream& errors);

struct ConvertRequest {
    std::filesystem::path input;
    std::filesystem::path output;
    // From --to; otherwise the output's name decides.
    std::optional<korvelin::FontFormat> format;
};

// Writes the input font in the output's format; notes on what that format cannot keep go to
// `errors` too, without failing.
int RunConvert(const ConvertRequest& request, std::ostream& errors);

}  // namespace fonttool
