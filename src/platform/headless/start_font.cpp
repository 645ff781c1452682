#include "platform/headless/start_font.h"

#include <fstream>
#include <iterator>

namespace headless {

namespace {

constexpr std::size_t kGlyphs = pc::kSlotsPerBank;
constexpr std::size_t kLowestHeight = 4;
constexpr std::size_t kHighestHeight = 16;

}  // namespace

std::variant<std::vector<std::uint8_t>, std::string> ReadStartFont(
    const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return "cannot read the start font " + file.string();
    }
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return "cannot read the start font " + file.string();
    }
    const std::size_t height = bytes.size() / kGlyphs;
    if (bytes.size() % kGlyphs != 0 || height < kLowestHeight || height > kHighestHeight) {
        return "the start font " + file.string() + " has " + std::to_string(bytes.size()) +
               " bytes; a font has 256 x 4 to 256 x 16 (1024 to 4096, a multiple of 256)";
    }
    return bytes;
}

void InstallStartFont(pc::Machine& machine, const std::vector<std::uint8_t>& font) {
    const auto height = static_cast<std::uint8_t>(font.size() / kGlyphs);
    machine.Video().LoadUserFont(font, 0, height, 0, kGlyphs);
}

}  // namespace headless
