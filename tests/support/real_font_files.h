// Real files of Debian packages that hold fonts (system and video BIOS images, a memory tester,
// DOS code-page files), and the fonts each holds, seen by eye at these places: what the font
// scanner and `korvelin-font find` must find in them, and nothing else.
#pragma once

#include <cstdint>
#include <vector>

namespace testsupport {

struct FontInFile {
    std::uint64_t offset = 0;
    int height = 0;
    // 256, or 128 where glyphs 128-255 are no font.
    int glyphs = 256;
};

struct RealFontFile {
    const char* path;
    std::vector<FontInFile> fonts;
};

// The files of the seabios, vgabios, memtest86+ and console-data packages that `make test`
// installs, each font in the plain layout, 16-, 14- or 8-line, in cells of its height.
const std::vector<RealFontFile>& RealFontFiles();

}  // namespace testsupport
