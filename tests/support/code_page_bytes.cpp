/*
 * Builds DOS code-page files in memory and takes apart the installed single-page ones, with no
 * helper shared between the two directions. The builder appends header, entries and fonts in file
 * order, records where entries and screen glyphs begin, then goes back to fill in the links
 * between entries, whose targets are known once the chain is written. CodePageGlyphByte supplies
 * the glyph bytes and can be called again to work out what a recorded offset must hold.
 */
#include "support/code_page_bytes.h"

#include <algorithm>
#include <system_error>

namespace testsupport {

namespace {

void Put16(std::string& out, std::uint32_t word) {
    out.push_back(static_cast<char>(word & 0xFF));
    out.push_back(static_cast<char>((word >> 8) & 0xFF));
}

void Put32(std::string& out, std::uint32_t word) {
    Put16(out, word & 0xFFFF);
    Put16(out, word >> 16);
}

void Set32(std::string& out, std::size_t at, std::uint32_t word) {
    for (int i = 0; i < 4; ++i) {
        out[at + static_cast<std::size_t>(i)] = static_cast<char>((word >> (8 * i)) & 0xFF);
    }
}

int Word16(const std::string& bytes, std::size_t at) {
    // Going through unsigned char keeps a byte of 80h or more from being sign-extended over the
    // other half. The caller must make sure that at + 1 is inside the string.
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

}  // namespace

std::uint8_t CodePageGlyphByte(int codePage, int height, std::size_t index) {
    // `index` runs through the whole font, not one glyph, and the sum wraps at 256: page 866,
    // height 16, index 0 gives 208 + 866 = 1074, stored as 50.
    return static_cast<std::uint8_t>(index * 7 + static_cast<std::size_t>(height) * 13 +
                                     static_cast<std::size_t>(codePage));
}

BuiltCodePageFile BuildCodePageFile(const std::vector<CodePageSpec>& pages, bool nt,
                                    const std::string& trailer) {
    BuiltCodePageFile built;
    std::string& out = built.bytes;
    out.push_back(static_cast<char>(0xFF));
    out += nt ? "FONT.NT" : "FONT   ";
    out.append(8, '\0');
    Put16(out, 1);
    out.push_back(1);
    // 23 is the length of the header once this word is written (8 + 8 + 2 + 1 + 4), so it points
    // at the page count that follows; the first entry then starts at 25.
    Put32(out, 23);
    Put16(out, static_cast<std::uint32_t>(pages.size()));
    for (const CodePageSpec& page : pages) {
        const std::size_t entry = out.size();
        built.entries.push_back(entry);
        Put16(out, 28);
        // Placeholder for the link to the next entry, filled in by the last loop; the final entry
        // keeps the 0.
        Put32(out, 0);
        Put16(out, page.device);
        out += page.device == 1 ? "EGA     " : "4201    ";
        Put16(out, page.codePage);
        out.append(6, '\0');
        // The same place counted two ways: for the first entry, at 25, it is 53 from the start of
        // the file or 28 from the entry.
        Put32(out, static_cast<std::uint32_t>(nt ? 28 : entry + 28));
        Put16(out, 1);
        Put16(out, static_cast<std::uint32_t>(page.heights.size()));
        Put16(out, 0);
        for (int height : page.heights) {
            out.push_back(static_cast<char>(height));
            out.push_back(8);
            out.append(2, '\0');
            Put16(out, 256);
            if (page.device == 1) {
                built.glyphOffsets.push_back(out.size());
            }
            for (std::size_t i = 0; i < static_cast<std::size_t>(256 * height); ++i) {
                out.push_back(static_cast<char>(CodePageGlyphByte(page.codePage, height, i)));
            }
        }
    }
    // Writing i + 1 < size rather than i < size - 1 keeps an empty page list from wrapping the
    // unsigned bound.
    for (std::size_t i = 0; i + 1 < built.entries.size(); ++i) {
        const std::size_t next = built.entries[i + 1];
        Set32(out, built.entries[i] + 2,
              static_cast<std::uint32_t>(nt ? next - built.entries[i] : next));
    }
    out += trailer;
    return built;
}

std::vector<ParsedCodePageFont> ParseSingleCodePageFile(const std::string& bytes) {
    constexpr std::size_t kEntry = 28;
    constexpr std::size_t kInfo = 6;
    constexpr std::size_t kFontHeader = 6;
    std::vector<ParsedCodePageFont> fonts;
    if (bytes.size() < kEntry + kInfo) {
        return fonts;
    }
    const int codePage = Word16(bytes, 16);
    std::string deviceName = bytes.substr(8, 8);
    // For a name of spaces alone the search gives npos, npos + 1 is 0, and the whole name is
    // erased.
    deviceName.erase(deviceName.find_last_not_of(' ') + 1);
    const int count = Word16(bytes, kEntry + 2);
    std::size_t at = kEntry + kInfo;
    for (int i = 0; i < count && at + kFontHeader <= bytes.size(); ++i) {
        ParsedCodePageFont font;
        font.codePage = codePage;
        font.deviceName = deviceName;
        font.height = static_cast<unsigned char>(bytes[at]);
        font.width = static_cast<unsigned char>(bytes[at + 1]);
        font.glyphCount = Word16(bytes, at + 4);
        font.glyphOffset = at + kFontHeader;
        fonts.push_back(font);
        // The next header follows the glyphs directly: a 16-line font with glyphs at 40 ends at 40
        // + 4096 = 4136, so the next font's glyphs start at 4142.
        at = font.glyphOffset + static_cast<std::size_t>(font.glyphCount * font.height);
    }
    return fonts;
}

std::vector<std::filesystem::path> InstalledCodePageFiles() {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator("/usr/share/consolefonts", error)) {
        if (entry.path().extension() == ".cp") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace testsupport
