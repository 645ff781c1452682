// The glyph editor's footer names the characters the glyph stands for, as the font's Unicode
// table in the installed console fonts says (read by the tests' own reader of PSF files).
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/pc/cp866.h"
#include "support/console_fonts.h"
#include "support/drive_session.h"
#include "support/psf_unicode_entries.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

using namespace cp866::literals;

constexpr int kFooterRow = 22;
constexpr int kEditorFooterColumn = 37;
constexpr int kEditorFooterWidth = 16;
// The room right of "Alt-2" and a blank.
constexpr std::size_t kCharactersRoom = 10;
constexpr char kCutMark = '\x10';

const std::filesystem::path kFontFolder = "/usr/share/consolefonts";

// An entry as the footer shows it: a code point is followed by its character when code page 866
// has one that the interface font draws as itself (not a blank, not one of the program's glyphs
// at 181..223).
std::string Shown(const std::string& entry) {
    if (entry.find('+', 2) != std::string::npos) {
        return entry;
    }
    const auto codePoint = static_cast<char32_t>(std::stoul(entry.substr(2), nullptr, 16));
    const std::optional<std::uint8_t> byte = cp866::FromCodePoint(codePoint);
    const bool drawn = byte && cp866::ToCodePoint(*byte) == codePoint && *byte > 0x20 &&
                       *byte != 0x7F && *byte != 0xFF && (*byte < 181 || *byte > 223);
    return drawn ? entry + " " + static_cast<char>(*byte) : entry;
}

// The footer's text right of "Alt-2": the entries that fit whole, then a blank and the cut mark
// when not all do.
std::string Expected(const std::vector<std::string>& entries) {
    if (entries.empty()) {
        return std::string("U+ нет"_866);
    }
    // Code points first, then sequences, each as the footer shows it.
    std::vector<std::string> sorted;
    for (const bool sequences : {false, true}) {
        for (const std::string& entry : entries) {
            if ((entry.find('+', 2) != std::string::npos) == sequences) {
                sorted.push_back(Shown(entry));
            }
        }
    }
    std::string whole;
    for (const std::string& entry : sorted) {
        whole += (whole.empty() ? "" : " ") + entry;
    }
    if (whole.size() <= kCharactersRoom) {
        return whole;
    }
    std::string cut;
    for (const std::string& entry : sorted) {
        const std::string longer = cut + (cut.empty() ? "" : " ") + entry;
        if (longer.size() + 2 > kCharactersRoom) {
            break;
        }
        cut = longer;
    }
    return cut + " " + kCutMark;
}

std::string FooterLine(const std::string& right) {
    std::string line(kEditorFooterWidth, ' ');
    line.replace(0, 5, "Alt-2");
    line.replace(line.size() - right.size(), right.size(), right);
    return line;
}

TEST(UnicodeFooter, NamesTheCharactersOfTheGlyphAsTheTableSays) {
    struct Case {
        std::string font;
        std::vector<int> codes;
    };
    // One code point (shown and not), several (cut), none, a box-drawing character the interface
    // font replaces, the last glyph of the lower half; glyphs of the upper half, which F8 shows.
    const Case cases[] = {
        {"LatArCyrHeb-16.psf.gz", {65, 9, 7, 173, 0, 200, 255, 256, 300, 511}},
        {"FullCyrSlav-VGA16.psf.gz", {65, 1, 128, 196, 224, 300, 400}},
    };
    for (const Case& c : cases) {
        const testsupport::ConsoleFontFile font =
            testsupport::ReadConsoleFontFile(kFontFolder / c.font);
        const auto entries = testsupport::PsfUnicodeEntries(font);
        ASSERT_TRUE(entries) << c.font << " is not installed, or has no Unicode table";
        for (const int code : c.codes) {
            SCOPED_TRACE(c.font + " glyph " + std::to_string(code));
            const testsupport::TempDir dir;
            std::filesystem::copy_file(font.path, dir.Path() / c.font);
            const testsupport::DriveResult result = testsupport::RunDrive(
                dir, (code >= 256 ? "F8 " : "") + testsupport::TableKeysTo(code % 256), {c.font});
            ASSERT_EQ(result.exitCode, 0) << result.standardError;
            EXPECT_EQ(result.Text(kFooterRow, kEditorFooterColumn, kEditorFooterWidth),
                      FooterLine(Expected((*entries)[static_cast<std::size_t>(code)])));
        }
    }
}

// A block shows its length, and a font without a table "Символ", as they always did.
TEST(UnicodeFooter, ShowsNothingOfATableThatIsNotThere) {
    const testsupport::TempDir dir;
    dir.WriteFile("PLAIN.FNT", testsupport::DistinctFont(16));
    const testsupport::ConsoleFontFile font =
        testsupport::ReadConsoleFontFile(kFontFolder / "LatArCyrHeb-16.psf.gz");
    dir.WriteFile("latarcyrheb.psf", font.psf);
    struct Case {
        std::string file;
        std::string keys;
        std::string right;
    };
    const Case cases[] = {
        {"PLAIN.FNT", testsupport::TableKeysTo(65), std::string("Символ"_866)},
        {"latarcyrheb.psf", "+shift Right Right -shift", std::string("Блок (3)"_866)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + ": " + c.keys);
        const testsupport::DriveResult result = testsupport::RunDrive(dir, c.keys, {c.file});
        ASSERT_EQ(result.exitCode, 0) << result.standardError;
        EXPECT_EQ(result.Text(kFooterRow, kEditorFooterColumn, kEditorFooterWidth),
                  FooterLine(c.right));
    }
}

}  // namespace
}  // namespace korvelin
