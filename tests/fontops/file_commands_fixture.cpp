/*
 * Builds the bank images that tests compare with the editor's bank 0, and reads the editor's state
 * back from its text screen and from the test's folder. Expected images go through FontInBank, and
 * the edit is made on the font's bytes before they are laid out. The screen readers depend on the
 * fixed rows and columns below, so a change of the editor's layout must be followed here.
 */
#include "file_commands_fixture.h"

#include <algorithm>
#include <filesystem>

#include "platform/pc/rom_fonts.h"
#include "support/screen_map.h"

namespace filetest {

namespace {

namespace fs = std::filesystem;

constexpr int kHeaderRow = 3;
constexpr int kSourceHeaderLeft = 1;
constexpr int kSourceHeaderWidth = 33;
constexpr int kModifiedMarkColumn = 2;
constexpr std::uint8_t kModifiedMark = 0x0F;
constexpr int kHeightHeaderLeft = 35;
constexpr int kHeightHeaderWidth = 20;
using namespace testsupport::screen_map;
constexpr int kMaxRows = 16;

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// Glyph bytes lie packed in the font but 32 apart in the bank: with height 8, code 65 goes from
// offset 520 to 2080. The font must hold 256 * height bytes, since a shorter piece would shrink
// the bank and shift what follows.
std::string FontInBank(const std::string& font, int height) {
    const auto rows = static_cast<std::size_t>(height);
    std::string bank(8192, '\0');
    for (std::size_t code = 0; code < 256; ++code) {
        bank.replace(code * 32, rows, font.substr(code * rows, rows));
    }
    return bank;
}

std::string BuiltInFontBank() {
    return FontInBank(std::string(pc::kRomFont8x16.begin(), pc::kRomFont8x16.end()), 16);
}

std::string EditedBuiltInFont() {
    return WithFirstPixelSet(std::string(pc::kRomFont8x16.begin(), pc::kRomFont8x16.end()));
}

std::string WithFirstPixelSet(std::string font) {
    // Bit 7 is the leftmost pixel; a pixel already set stays set. The font must not be empty.
    font[0] = static_cast<char>(static_cast<unsigned char>(font[0]) | 0x80);
    return font;
}

bool ScreenShows(const testsupport::DriveResult& result, std::string_view text) {
    for (int row = 0; row < 25; ++row) {
        if (result.Text(row, 0, 80).find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string SourceHeaderName(const testsupport::DriveResult& result) {
    std::string header = result.Text(kHeaderRow, kSourceHeaderLeft, kSourceHeaderWidth);
    // The mark's column counts from the screen's edge, so it is index 1 of this text. Left in
    // place, it would stop Trimmed from reaching the name.
    header[kModifiedMarkColumn - kSourceHeaderLeft] = ' ';
    return Trimmed(header);
}

bool MarkedModified(const testsupport::DriveResult& result) {
    return result.Char(kHeaderRow, kModifiedMarkColumn) == kModifiedMark;
}

std::string HeightHeader(const testsupport::DriveResult& result) {
    const std::string header =
        Trimmed(result.Text(kHeaderRow, kHeightHeaderLeft, kHeightHeaderWidth));
    // Without a blank, npos + 1 wraps to 0 and the whole header is returned.
    return header.substr(header.find_last_of(' ') + 1);
}

int EditorRows(const testsupport::DriveResult& result) {
    int rows = 0;
    // The limit is tested first, so no cell below the sixteenth row is read.
    while (rows < kMaxRows && result.Char(kEditorTop + rows, kEditorLeft) != ' ') {
        ++rows;
    }
    return rows;
}

std::vector<std::string> FolderEntries(const testsupport::TempDir& dir) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir.Path())) {
        std::string name = entry.path().filename().string();
        if (!name.starts_with(".drive-")) {
            names.push_back(std::move(name));
        }
    }
    // Directory iteration has no set order, so sorting makes the lists comparable.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> FailIo(const std::vector<std::string>& rules) {
    std::vector<std::string> options;
    for (const std::string& rule : rules) {
        options.insert(options.end(), {"--fail-io", rule});
    }
    return options;
}

void MakeReadOnly(const testsupport::TempDir& dir, std::string_view relative) {
    fs::permissions(dir.Path() / relative,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

}  // namespace filetest
