// Glyphs 256..511 of the installed 512-glyph console fonts through korvelin-drive: F8 puts them
// into bank 0 with full codes in the footers and the half named in the headers, an edit of glyph
// 300 and F2 change that glyph's bytes of the PSF file alone, undo and redo go back and forth
// between the halves, and a font of 256 glyphs answers F8 with a message and stays as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "extraction_fixture.h"
#include "file_commands_fixture.h"
#include "platform/pc/cp866.h"
#include "support/console_fonts.h"
#include "support/drive_session.h"
#include "support/screen_map.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

namespace fs = std::filesystem;
using namespace cp866::literals;
using namespace testsupport::screen_map;
using filetest::FontInBank;
using filetest::MarkedModified;
using filetest::ScreenShows;
using filetest::SourceHeaderName;
using testsupport::ConsoleFontFile;
using testsupport::DriveResult;
using testsupport::RunDrive;
using testsupport::TempDir;

// Two 512-glyph fonts with Unicode tables, of console-data and of console-setup.
const char* const kFontsOf512Glyphs[] = {
    "/usr/share/consolefonts/LatArCyrHeb-16.psf.gz",
    "/usr/share/consolefonts/FullCyrSlav-VGA16.psf.gz",
};

// Code 44 of the table, which shows glyph 300 in the upper half.
constexpr std::string_view kToCode44 =
    "Down Down Right Right Right Right Right Right Right Right Right Right Right Right ";
constexpr int kGlyph300 = 300;
// From code 44 to code 65, in the lower half.
constexpr std::string_view kOnToCode65 = "Down Right Right Right Right Right ";

ConsoleFontFile InstalledFont(const char* path) {
    const ConsoleFontFile font = testsupport::ReadConsoleFontFile(path);
    EXPECT_EQ(font.glyphCount, 512)
        << path << " is not installed as a 512-glyph font: make test installs console-data and "
        << "console-setup-linux";
    return font;
}

// Glyphs first..first+255 as bank 0 holds them.
std::string HalfInBank(const ConsoleFontFile& font, int first) {
    std::string glyphs;
    for (int code = first; code < first + 256; ++code) {
        glyphs += font.Glyph(code, font.height);
    }
    return FontInBank(glyphs, font.height);
}

// The PSF bytes with row 0 of glyph `code` given its leftmost pixel, as "Tab Space" does.
std::string WithFirstPixelFlipped(const ConsoleFontFile& font, int code) {
    std::string psf = font.psf;
    psf[static_cast<std::size_t>(font.headerSize + code * font.height)] ^= static_cast<char>(0x80);
    return psf;
}

// The name of the font's file leads the source header, cut to the room its half's mark leaves.
bool HeaderNamesFont(const DriveResult& result, const std::string& name) {
    return SourceHeaderName(result).starts_with(name.substr(0, 12));
}

// What follows the name in the source header: " 256-511" for the upper half, nothing else.
std::string HalfMark(const DriveResult& result) {
    const std::string header = SourceHeaderName(result);
    return header.ends_with(" 256-511") ? " 256-511" : "";
}

// The footers' columns on the footer row.
constexpr int kTableFooterLeft = 2;
constexpr std::size_t kTableFooterWidth = 31;
constexpr int kSampleFooterLeft = 57;
constexpr std::size_t kSampleFooterWidth = 21;

std::string StatusLine(const DriveResult& result) {
    return result.Text(kStatusRow, 0, 80);
}

class UpperHalfTest : public testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        font = InstalledFont(GetParam());
        ASSERT_EQ(font.glyphCount, 512);
        copy = dir.Path() / font.path.filename();
        fs::copy_file(font.path, copy);
    }
    DriveResult Run(const std::string& keys) {
        return RunDrive(dir, keys, {font.path.filename().string()});
    }
    std::string Name() const { return font.path.filename().string(); }

    ConsoleFontFile font;
    TempDir dir;
    fs::path copy;
};

// F8 turns bank 0, the header and the table's status line to the other half, and F8 again back.
TEST_P(UpperHalfTest, F8ShowsTheOtherHalfInBank0) {
    struct Case {
        std::string keys;
        int shownFirst;
        std::string_view statusHint;
    };
    const Case cases[] = {
        {"", 0, "F8  Символы 256-511"_866},
        {"F8", 256, "F8  Символы 0-255"_866},
        {"F8 F8", 0, "F8  Символы 256-511"_866},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("keys: " + c.keys);
        const DriveResult result = Run(c.keys);
        ASSERT_EQ(result.exitCode, 0) << result.standardError;
        EXPECT_TRUE(result.bank0 == HalfInBank(font, c.shownFirst));
        EXPECT_TRUE(HeaderNamesFont(result, Name())) << SourceHeaderName(result);
        EXPECT_EQ(HalfMark(result), c.shownFirst == 0 ? "" : " 256-511");
        EXPECT_NE(StatusLine(result).find(c.statusHint), std::string::npos) << StatusLine(result);
        EXPECT_FALSE(MarkedModified(result));
    }
}

// The footers count from the half's first code: the table's and the sample's in full codes.
TEST_P(UpperHalfTest, TheFootersGiveFullCodes) {
    struct Case {
        std::string keys;
        std::string table;
        std::string sample;
    };
    const Case cases[] = {
        {std::string(kToCode44) + "F8", "Alt-1               #300 [12Ch]", "Alt-3"},
        {"F8 +shift Ctrl+PgDn -shift", "Alt-1  #256 [100h]..#511 [1FFh]", "Alt-3"},
        {"F8 Alt+3", "Alt-1               #256 [100h]", "Alt-3      256 [100h]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("keys: " + c.keys);
        const DriveResult result = Run(c.keys);
        ASSERT_EQ(result.exitCode, 0) << result.standardError;
        EXPECT_EQ(result.Text(kFooterRow, kTableFooterLeft, static_cast<int>(kTableFooterWidth)),
                  c.table + std::string(kTableFooterWidth - c.table.size(), ' '));
        EXPECT_EQ(result.Text(kFooterRow, kSampleFooterLeft, static_cast<int>(kSampleFooterWidth)),
                  c.sample + std::string(kSampleFooterWidth - c.sample.size(), ' '));
    }
}

// Glyph 300 edited and saved: the file differs from the one it came from in that glyph's one
// byte, and the mark is clear after the save.
TEST_P(UpperHalfTest, AnEditOfGlyph300AndF2ChangeThatGlyphAlone) {
    const DriveResult result = Run(std::string(kToCode44) + "F8 Tab Space F2");
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_TRUE(testsupport::GunzipFile(copy) == WithFirstPixelFlipped(font, kGlyph300));
    EXPECT_FALSE(MarkedModified(result));
    const ConsoleFontFile saved = testsupport::ReadConsoleFontFile(copy);
    EXPECT_TRUE(result.bank0 == HalfInBank(saved, 256));
}

// An edit in each half, then undo: the second undo goes back to the upper half before it takes
// glyph 300 back; the redo then makes it again there. The modified mark covers both halves.
TEST_P(UpperHalfTest, UndoAndRedoGoToTheHalfOfTheirStep) {
    const std::string edits =
        std::string(kToCode44) + "F8 Tab Space Alt+1 F8 " + std::string(kOnToCode65) + "Tab Space ";
    {
        const DriveResult oneUndo = Run(edits + "Alt+Z");
        ASSERT_EQ(oneUndo.exitCode, 0) << oneUndo.standardError;
        EXPECT_EQ(HalfMark(oneUndo), "");
        EXPECT_TRUE(oneUndo.bank0 == HalfInBank(font, 0));
        EXPECT_TRUE(MarkedModified(oneUndo)) << "glyph 300 is still edited";
    }
    {
        const DriveResult twoUndos = Run(edits + "Alt+Z Alt+Z");
        ASSERT_EQ(twoUndos.exitCode, 0) << twoUndos.standardError;
        EXPECT_EQ(HalfMark(twoUndos), " 256-511");
        EXPECT_TRUE(twoUndos.bank0 == HalfInBank(font, 256));
        EXPECT_EQ(twoUndos.Text(kFooterRow, 22, 11), "#300 [12Ch]");
        EXPECT_FALSE(MarkedModified(twoUndos));
    }
    const DriveResult redone = Run(edits + "Alt+Z Alt+Z Alt+Y F2");
    ASSERT_EQ(redone.exitCode, 0) << redone.standardError;
    EXPECT_EQ(HalfMark(redone), " 256-511");
    EXPECT_TRUE(HeaderNamesFont(redone, Name()));
    EXPECT_TRUE(testsupport::GunzipFile(copy) == WithFirstPixelFlipped(font, kGlyph300));
}

// The C lines the export writes for glyphs first..first+count-1 of the font, named by their codes.
std::string ExportedInC(const ConsoleFontFile& font, int first, int count) {
    std::string text;
    for (int code = first; code < first + count; ++code) {
        std::string items;
        for (const char byte : font.Glyph(code, font.height)) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(byte));
            items += hex;
        }
        char comment[32];
        std::snprintf(comment, sizeof comment, "%3d [%02Xh]", code, code);
        text += "    \"" + items + "\" /* " + comment + " */\r\n";
    }
    return text;
}

// F7 with the upper half shown writes that half, or the block in it, each line named by the
// glyph's own code.
TEST_P(UpperHalfTest, F7ExportsTheHalfShownUnderItsCodes) {
    struct Case {
        std::string keys;
        std::string file;
        int first;
        int count;
    };
    const Case cases[] = {
        {"F8 F7 Down Down Enter \"half.inc\" Enter", "half.inc", 256, 256},
        {std::string(kToCode44) + "F8 F7 Down Down Tab Down Enter \"block.inc\" Enter", "block.inc",
         300, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("keys: " + c.keys);
        const DriveResult result = Run(c.keys);
        ASSERT_EQ(result.exitCode, 0) << result.standardError;
        EXPECT_EQ(dir.ReadFile(c.file), ExportedInC(font, c.first, c.count));
    }
}

INSTANTIATE_TEST_SUITE_P(Installed, UpperHalfTest, testing::ValuesIn(kFontsOf512Glyphs),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return testsupport::FontTestName(info.param);
                         });

// "Взять это" on a font of 512 glyphs asks where the window goes: into the half chosen (the one
// shown is offered first), the other half and the name kept, as one step that Alt-Z takes back;
// or a new font of 256 glyphs; Esc takes nothing.
TEST(UpperHalfExtraction, TheWindowFillsTheHalfChosenOrMakesAFontOf256) {
    const ConsoleFontFile font = InstalledFont(kFontsOf512Glyphs[0]);
    ASSERT_EQ(font.height, 16);
    constexpr std::uint64_t kSourceSize = 20000;
    const std::string window = extractiontest::WindowBank(kSourceSize, 0, 16);
    const std::string take = extractiontest::OpenExtraction("SRC.BIN") + "Enter ";
    // Each run shows the half the keys end on, and one more F8 the other.
    struct Case {
        std::string keys;
        std::string_view headerMark;
        std::string shownHalf;
        std::string otherHalf;
        bool modified;
    };
    const std::string lower = HalfInBank(font, 0);
    const std::string upper = HalfInBank(font, 256);
    const Case cases[] = {
        {take + "Enter", "", window, upper, true},
        {"F8 " + take + "Enter", " 256-511", window, lower, true},
        {"F8 " + take + "Up Enter", "", window, upper, true},
        {"F8 " + take + "Enter Alt+Z", " 256-511", upper, lower, false},
        {take + "Esc", "", lower, upper, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("keys: " + c.keys);
        TempDir dir;
        fs::copy_file(font.path, dir.Path() / font.path.filename());
        dir.WriteFile("SRC.BIN", extractiontest::SourceFile(kSourceSize));
        const std::string name = font.path.filename().string();
        const DriveResult shown = RunDrive(dir, c.keys, {name});
        ASSERT_EQ(shown.exitCode, 0) << shown.standardError;
        EXPECT_TRUE(HeaderNamesFont(shown, name)) << SourceHeaderName(shown);
        EXPECT_EQ(HalfMark(shown), c.headerMark);
        EXPECT_EQ(MarkedModified(shown), c.modified);
        EXPECT_TRUE(shown.bank0 == c.shownHalf);
        const DriveResult other = RunDrive(dir, c.keys + " F8", {name});
        EXPECT_TRUE(other.bank0 == c.otherHalf);
    }

    TempDir dir;
    fs::copy_file(font.path, dir.Path() / font.path.filename());
    dir.WriteFile("SRC.BIN", extractiontest::SourceFile(kSourceSize));
    // F2 writes the filled half into the font's own file, with everything else of it.
    const DriveResult saved =
        RunDrive(dir, "F8 " + take + "Enter F2", {font.path.filename().string()});
    ASSERT_EQ(saved.exitCode, 0) << saved.standardError;
    const ConsoleFontFile written =
        testsupport::ReadConsoleFontFile(dir.Path() / font.path.filename());
    EXPECT_TRUE(HalfInBank(written, 0) == HalfInBank(font, 0));
    EXPECT_TRUE(HalfInBank(written, 256) == window);
    const std::size_t tableAt = static_cast<std::size_t>(font.headerSize + 512 * font.height);
    EXPECT_TRUE(written.psf.substr(0, 4) == font.psf.substr(0, 4));
    EXPECT_TRUE(written.psf.substr(tableAt) == font.psf.substr(tableAt))
        << "the Unicode table kept";

    const DriveResult newFont =
        RunDrive(dir, take + "Down Down Enter F8", {font.path.filename().string()});
    ASSERT_EQ(newFont.exitCode, 0) << newFont.standardError;
    EXPECT_EQ(SourceHeaderName(newFont), "Вытяжка из SRC.BIN"_866);
    EXPECT_TRUE(ScreenShows(newFont, "В фонте только 256 символов."_866));
}

// A font of 256 glyphs has no other half: F8 says so and changes nothing, and the table's
// status line does not offer it.
TEST(UpperHalfOf256Glyphs, F8ShowsAMessageAndChangesNothing) {
    TempDir dir;
    const std::string_view message = "В фонте только 256 символов."_866;
    const DriveResult asked = RunDrive(dir, "F8");
    ASSERT_EQ(asked.exitCode, 0) << asked.standardError;
    EXPECT_TRUE(ScreenShows(asked, message));
    const DriveResult answered = RunDrive(dir, "F8 Enter");
    ASSERT_EQ(answered.exitCode, 0) << answered.standardError;
    EXPECT_FALSE(ScreenShows(answered, message));
    EXPECT_TRUE(answered.bank0 == filetest::BuiltInFontBank());
    EXPECT_EQ(SourceHeaderName(answered), "BIOS");
    EXPECT_EQ(answered.Text(kFooterRow, 22, 11), "   #0 [00h]");
    EXPECT_EQ(StatusLine(answered).find("F8"), std::string::npos) << StatusLine(answered);
    EXPECT_FALSE(MarkedModified(answered));
}

}  // namespace
}  // namespace korvelin
