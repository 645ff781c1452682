// Reading a font file of any format the converter knows, gzip-compressed or not.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "font_format.h"
#include "model/console_font.h"
#include "outcome.h"

namespace fonttool {

struct InputFont {
    korvelin::ConsoleFont font;
    FileFormat format;
    std::vector<std::string> notes;
};

// The format is recognised by the file's signature (gzip, PSF, PNG, BDF); a file without one is
// a raw font when its size is one, and is refused with the format its name promised otherwise.
Outcome<InputFont> ReadInputFont(const std::filesystem::path& path);

}  // namespace fonttool
