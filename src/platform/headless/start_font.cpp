/*
 * Reads a raw font file, checks that its size gives each glyph the same whole number of lines, and
 * loads the bytes into the adapter. The glyph height is stored nowhere: both functions work it out
 * from the byte count.
 */
#include "platform/headless/start_font.h"

#include "platform/headless/bounded_file.h"

namespace headless {

namespace {

constexpr std::size_t kGlyphs = pc::kSlotsPerBank;
constexpr std::size_t kLowestHeight = 4;
constexpr std::size_t kHighestHeight = 16;
constexpr const char* kFontSizes =
    " bytes; a font has 256 x 4 to 256 x 16 (1024 to 4096, a multiple of 256)";

}  // namespace

std::variant<std::vector<std::uint8_t>, std::string> ReadStartFont(
    const std::filesystem::path& file) {
    auto read = ReadBoundedFile(file, kGlyphs * kHighestHeight, "the start font");
    if (const auto* error = std::get_if<BoundedFileError>(&read)) {
        return error->tooLong ? "the start font " + file.string() + " has more than " +
                                    std::to_string(kGlyphs * kHighestHeight) + kFontSizes
                              : error->message;
    }
    const std::string& text = std::get<std::string>(read);
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    const std::size_t height = bytes.size() / kGlyphs;
    // The remainder is tested because the division drops it: 4000 bytes give height 15 with 160
    // left over, and are refused.
    if (bytes.size() % kGlyphs != 0 || height < kLowestHeight || height > kHighestHeight) {
        return "the start font " + file.string() + " has " + std::to_string(bytes.size()) +
               kFontSizes;
    }
    return bytes;
}

// Expects bytes accepted by ReadStartFont; 4096 of them give height 16.
void InstallStartFont(pc::Machine& machine, const std::vector<std::uint8_t>& font) {
    const auto height = static_cast<std::uint8_t>(font.size() / kGlyphs);
    machine.Video().LoadUserFont(font, 0, height, 0, kGlyphs);
}

}  // namespace headless
