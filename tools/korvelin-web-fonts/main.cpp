// Writes the fonts the web page ships in its C: folder, raw, from the emulated PC's own fonts:
// korvelin-web-fonts OUTPUT_DIR (run under Node.js by the web build).
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <string>

#include "platform/pc/rom_fonts.h"

namespace {

bool WriteFont(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::cerr << "korvelin-web-fonts: cannot write " << path << '\n';
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: korvelin-web-fonts OUTPUT_DIR\n";
        return 2;
    }
    const std::filesystem::path directory = argv[1];
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    const bool written = WriteFont(directory / "VGA8X16.FNT", pc::kRomFont8x16) &&
                         WriteFont(directory / "VGA8X14.FNT", pc::kRomFont8x14) &&
                         WriteFont(directory / "VGA8X8.FNT", pc::kRomFont8x8) &&
                         WriteFont(directory / "VGA8X12.FNT", pc::kDriverFont8x12);
    return written ? 0 : 1;
}
