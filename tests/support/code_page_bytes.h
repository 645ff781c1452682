// DOS code-page files for tests: full files built to order, and the single-code-page files the
// console tools install, read by a parser of the tests' own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

struct CodePageSpec {
    std::uint16_t codePage = 0;
    std::uint16_t device = 1;  // 1 a screen, 2 a printer
    std::vector<int> heights;
};

struct BuiltCodePageFile {
    std::string bytes;
    std::vector<std::size_t> entries;       // offset of each entry
    std::vector<std::size_t> glyphOffsets;  // of each screen font, in the file's order
};

// Glyph bytes that differ from code to code, row to row and font to font.
std::uint8_t CodePageGlyphByte(int codePage, int height, std::size_t index);

// A full code-page file as DOS's own are laid out (header, info header, each entry followed by
// its fonts, 256 glyphs 8 wide each), then `trailer`. FONT.NT counts its offsets from each entry.
BuiltCodePageFile BuildCodePageFile(const std::vector<CodePageSpec>& pages, bool nt,
                                    const std::string& trailer = {});

struct ParsedCodePageFont {
    int codePage = 0;
    std::string deviceName;  // trailing spaces removed
    int height = 0;
    int width = 0;
    int glyphCount = 0;
    std::size_t glyphOffset = 0;
};

// The fonts of a single-code-page file: a 28-byte entry (device name at 8, code page at 16), an
// info header (font count at 2), then each font's 6-byte header and its glyphs.
std::vector<ParsedCodePageFont> ParseSingleCodePageFile(const std::string& bytes);

// The .cp files installed in /usr/share/consolefonts.
std::vector<std::filesystem::path> InstalledCodePageFiles();

}  // namespace testsupport
