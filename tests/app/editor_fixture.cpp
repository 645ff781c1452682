/*
 * Builds the expected font banks, writes a drive result's screen out as text and fetches the
 * golden text to compare it with.
 */
#include "editor_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/pc/cp866.h"
#include "platform/pc/rom_fonts.h"
#include "support/run_process.h"

namespace apptest {

namespace {

constexpr int kRows = 25;
constexpr int kColumns = 80;

std::string GoldenPath(const std::string& name) {
    return (testsupport::SourceDirectory() / "tests" / "app" / "golden" / name).string();
}

}  // namespace

std::string FontInBank(const std::string& font, int height, const std::string& below) {
    std::string bank = below;
    for (std::size_t code = 0; code < 256; ++code) {
        // Replaces as many bytes as it inserts, so the bank keeps its size and later slots stay in
        // place. With height 16, code 2 takes font bytes 32 to 47 into bank bytes 64 to 79.
        bank.replace(
            code * 32, static_cast<std::size_t>(height),
            font.substr(code * static_cast<std::size_t>(height), static_cast<std::size_t>(height)));
    }
    return bank;
}

std::string BuiltInFontBank() {
    const std::string rom(pc::kRomFont8x16.begin(), pc::kRomFont8x16.end());
    return FontInBank(rom, 16);
}

std::string ScreenPicture(const testsupport::DriveResult& result) {
    std::ostringstream picture;
    for (int row = 0; row < kRows; ++row) {
        char number[8];
        std::snprintf(number, sizeof number, "%02d ", row);
        picture << number << cp866::ToUtf8Screen(result.Text(row, 0, kColumns)) << '\n';
        picture << number;
        for (const char attribute : result.Attrs(row, 0, kColumns)) {
            char hex[3];
            // Without the cast, an attribute of 0x80 or more could be sign-extended and no longer
            // fit two digits.
            std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned char>(attribute));
            picture << hex;
        }
        picture << '\n';
    }
    return picture.str();
}

std::string Golden(const std::string& name, const std::string& actual) {
    if (std::getenv("KORVELIN_UPDATE_GOLDEN") != nullptr) {
        // The temporary stream closes at the end of this statement, so the read below sees the
        // complete file.
        std::ofstream(GoldenPath(name), std::ios::binary) << actual;
    }
    // A golden file that cannot be opened yields an empty string, not an error here.
    std::ifstream in(GoldenPath(name), std::ios::binary);
    std::ostringstream golden;
    golden << in.rdbuf();
    return golden.str();
}

}  // namespace apptest
