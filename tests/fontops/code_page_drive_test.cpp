// DOS code-page files in the editor through korvelin-drive: every font of kbd's .cp files loads
// as the tests' own parser finds it, a file of several fonts offers them in a dialog, F2 puts the
// font back into its place with every other byte kept, a new name or a new height writes a file
// of its own, and damaged and compressed files are refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "file_commands_fixture.h"
#include "platform/pc/cp866.h"
#include "support/code_page_bytes.h"
#include "support/drive_session.h"
#include "support/run_process.h"
#include "support/screen_map.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

using namespace cp866::literals;
using filetest::BuiltInFontBank;
using filetest::FontInBank;
using filetest::MarkedModified;
using filetest::ScreenShows;
using filetest::SourceHeaderName;
using testsupport::BuiltCodePageFile;
using testsupport::DriveResult;
using testsupport::RunDrive;
using testsupport::TempDir;

const std::string kDialogTitle("ФОНТЫ ФАЙЛА"_866);

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The keys that take font `index` in the dialog, which opens on the first.
std::string PickKeys(std::size_t index) {
    std::string keys;
    for (std::size_t i = 0; i < index; ++i) {
        keys += " Down";
    }
    return keys + " Enter";
}

std::string GlyphsAt(const std::string& bytes, std::size_t offset, int height) {
    return bytes.substr(offset, static_cast<std::size_t>(256 * height));
}

std::string ToolInfo(const TempDir& dir, const std::string& name) {
    return testsupport::RunProcess(testsupport::FontToolExecutable(), {"info", name}, dir.Path())
        .standardOutput;
}

// Two code pages of three and two fonts, with data after the last font.
BuiltCodePageFile TwoPages(bool nt) {
    return testsupport::BuildCodePageFile({{437, 1, {16, 14, 8}}, {866, 1, {16, 14}}}, nt,
                                          "trailing data the file keeps");
}

// Each font of each installed .cp file, chosen in the dialog after F3, fills bank 0 with the bytes
// at its glyphs' offset, and the source header names the file and the font.
TEST(CodePageDriveTest, LoadsEachFontOfEachInstalledCodePageFile) {
    const std::vector<std::filesystem::path> files = testsupport::InstalledCodePageFiles();
    if (files.empty()) {
        GTEST_SKIP() << "no .cp files in /usr/share/consolefonts";
    }
    for (const std::filesystem::path& path : files) {
        const std::string bytes = ReadBytes(path);
        const std::vector<testsupport::ParsedCodePageFont> fonts =
            testsupport::ParseSingleCodePageFile(bytes);
        ASSERT_GT(fonts.size(), 1U) << path;
        TempDir dir;
        dir.WriteFile("x.cp", bytes);
        for (std::size_t i = 0; i < fonts.size(); ++i) {
            SCOPED_TRACE(path.string() + " font " + std::to_string(i + 1));
            const testsupport::ParsedCodePageFont& font = fonts[i];
            const DriveResult result = RunDrive(dir, "F3 \"x.cp\" Enter" + PickKeys(i));
            ASSERT_EQ(result.exitCode, 0) << result.standardError;
            EXPECT_TRUE(result.bank0 ==
                        FontInBank(GlyphsAt(bytes, font.glyphOffset, font.height), font.height));
            EXPECT_EQ(SourceHeaderName(result), "X.CP " + std::to_string(font.codePage) + " 8x" +
                                                    std::to_string(font.height));
            EXPECT_FALSE(MarkedModified(result));
        }
    }
}

// The dialog lists the fonts in the file's order, on the first; Esc loads nothing, from F3 and from
// the command line alike. -I, which asks nothing, installs the first font.
TEST(CodePageDriveTest, TheDialogListsTheFontsAndEscLoadsNothing) {
    const BuiltCodePageFile built = TwoPages(false);
    TempDir dir;
    dir.WriteFile("EGA.CPI", built.bytes);
    const DriveResult listed = RunDrive(dir, "F3 \"EGA.CPI\" Enter");
    ASSERT_EQ(listed.exitCode, 0) << listed.standardError;
    EXPECT_TRUE(ScreenShows(listed, kDialogTitle));
    for (const std::string label :
         {"437  8x16", "437  8x14", "437  8x8", "866  8x16", "866  8x14"}) {
        EXPECT_TRUE(ScreenShows(listed, label)) << label;
    }
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, std::vector<std::string>{"EGA.CPI"}}) {
        const std::string keys = arguments.empty() ? "F3 \"EGA.CPI\" Enter Esc" : "Esc";
        SCOPED_TRACE(keys);
        const DriveResult cancelled = RunDrive(dir, keys, arguments);
        ASSERT_EQ(cancelled.exitCode, 0) << cancelled.standardError;
        EXPECT_FALSE(ScreenShows(cancelled, kDialogTitle));
        EXPECT_TRUE(cancelled.bank0 == BuiltInFontBank());
        EXPECT_EQ(SourceHeaderName(cancelled), "BIOS");
    }
    const DriveResult started = RunDrive(dir, "Down Down Down Enter", {"EGA.CPI"});
    EXPECT_TRUE(started.bank0 == FontInBank(GlyphsAt(built.bytes, built.glyphOffsets[3], 16), 16));
    EXPECT_EQ(SourceHeaderName(started), "EGA.CPI 866 8x16");
    const DriveResult installed = RunDrive(dir, "", {"-I", "EGA.CPI"});
    EXPECT_EQ(installed.exitCode, 0) << installed.standardOutput;
    EXPECT_TRUE(installed.bank0 ==
                FontInBank(GlyphsAt(built.bytes, built.glyphOffsets[0], 16), 16));
}

// F2 after one pixel's edit changes exactly that byte of the file, in either layout; F2 without
// an edit gives back the very file, trailing data included.
TEST(CodePageDriveTest, F2PutsTheFontBackIntoItsPlace) {
    for (bool nt : {false, true}) {
        SCOPED_TRACE(nt ? "FONT.NT" : "FONT");
        const BuiltCodePageFile built = TwoPages(nt);
        for (const std::size_t font : {std::size_t{1}, std::size_t{4}}) {
            SCOPED_TRACE(font);
            TempDir dir;
            dir.WriteFile("EGA.CPI", built.bytes);
            const DriveResult edited =
                RunDrive(dir, PickKeys(font).substr(1) + " Tab Space F2", {"EGA.CPI"});
            ASSERT_EQ(edited.exitCode, 0) << edited.standardError;
            EXPECT_FALSE(MarkedModified(edited));
            std::string expected = built.bytes;
            const std::size_t first = built.glyphOffsets[font];
            expected[first] = static_cast<char>(static_cast<unsigned char>(expected[first]) ^ 0x80);
            EXPECT_TRUE(dir.ReadFile("EGA.CPI") == expected);

            dir.WriteFile("EGA.CPI", built.bytes);
            const DriveResult unchanged =
                RunDrive(dir, PickKeys(font).substr(1) + " F2", {"EGA.CPI"});
            ASSERT_EQ(unchanged.exitCode, 0) << unchanged.standardError;
            EXPECT_TRUE(dir.ReadFile("EGA.CPI") == built.bytes);
        }
    }
}

// The table's marks and Alt-O compare with the font chosen as its place in the file holds it: an
// edit marks the glyph, Alt-O brings back the bytes at that place, and after F2 puts the font
// back nothing is marked.
TEST(CodePageDriveTest, GlyphsCompareWithTheirPlaceInTheFile) {
    constexpr std::uint8_t kChanged = 0x47;
    constexpr std::uint8_t kPlainInBlock = 0x20;
    const auto codeZero = [](const DriveResult& result) {
        return result.Attr(testsupport::screen_map::kTableTop,
                           testsupport::screen_map::kTableFirstCharColumn);
    };
    const BuiltCodePageFile built = TwoPages(false);
    for (const std::size_t font : {std::size_t{1}, std::size_t{4}}) {
        SCOPED_TRACE(font);
        TempDir dir;
        dir.WriteFile("EGA.CPI", built.bytes);
        const std::string load = PickKeys(font).substr(1);
        const DriveResult edited = RunDrive(dir, load + " Tab Space Alt+1 Right", {"EGA.CPI"});
        ASSERT_EQ(edited.exitCode, 0) << edited.standardError;
        EXPECT_EQ(codeZero(edited), kChanged);

        const DriveResult reverted = RunDrive(dir, load + " Tab Space Alt+O", {"EGA.CPI"});
        EXPECT_TRUE(reverted.bank0 ==
                    FontInBank(GlyphsAt(built.bytes, built.glyphOffsets[font], 14), 14));
        EXPECT_EQ(codeZero(reverted), kPlainInBlock);

        const DriveResult saved = RunDrive(dir, load + " Tab Space F2", {"EGA.CPI"});
        EXPECT_EQ(codeZero(saved), kPlainInBlock);
    }
}

// Shift-F2 to a .CPI name writes a code-page file of that one font, to a .PSF name a PSF font; a
// new height sends F2 through the save dialog, and the code-page file is left as it was.
TEST(CodePageDriveTest, ANewNameOrANewHeightWritesAFileOfItsOwn) {
    const BuiltCodePageFile built = TwoPages(false);
    TempDir dir;
    dir.WriteFile("EGA.CPI", built.bytes);
    const DriveResult result = RunDrive(
        dir, "Down Down Down Down Enter Shift+F2 \"one.cpi\" Enter Shift+F2 \"one.psf\" Enter",
        {"EGA.CPI"});
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_EQ(SourceHeaderName(result), "ONE.PSF");
    EXPECT_EQ(ToolInfo(dir, "one.cpi"),
              "format: code-page file (FONT)\nfonts: 1\n1: 866  8x14  EGA  256 glyphs\n");
    EXPECT_EQ(ToolInfo(dir, "one.psf"),
              "format: PSF2\nglyphs: 256\nsize: 8x14\nunicode table: no\n");
    const testsupport::ProcessResult back = testsupport::RunProcess(
        testsupport::FontToolExecutable(), {"convert", "one.cpi", "back.f14"}, dir.Path());
    ASSERT_EQ(back.exitCode, 0) << back.standardError;
    EXPECT_TRUE(dir.ReadFile("back.f14") == GlyphsAt(built.bytes, built.glyphOffsets[4], 14));

    const DriveResult resized =
        RunDrive(dir, "Enter F4 Up Enter F2 \"tall.cpi\" Enter", {"EGA.CPI"});
    ASSERT_EQ(resized.exitCode, 0) << resized.standardError;
    EXPECT_EQ(SourceHeaderName(resized), "TALL.CPI 437 8x15");
    EXPECT_TRUE(dir.ReadFile("EGA.CPI") == built.bytes);
    EXPECT_EQ(ToolInfo(dir, "tall.cpi"),
              "format: code-page file (FONT)\nfonts: 1\n1: 437  8x15  EGA  256 glyphs\n");
}

// Damaged headers and a font not 8 wide are refused with the format message, a compressed file
// with its own; the adapter's font stays.
TEST(CodePageDriveTest, RefusesDamagedAndCompressedFiles) {
    const BuiltCodePageFile built = TwoPages(false);
    const auto set32 = [](std::string bytes, std::size_t at, std::uint32_t word) {
        for (int i = 0; i < 4; ++i) {
            bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((word >> (8 * i)) & 0xFF);
        }
        return bytes;
    };
    std::string overflowing = built.bytes;
    overflowing[built.glyphOffsets[4] - 2] = '\xFF';  // the last font's glyph count
    overflowing[built.glyphOffsets[4] - 1] = '\xFF';
    struct Case {
        std::string name;
        std::string bytes;
        std::string message;
    };
    const std::string wrongFormat("Файл F.CPI невеpного фоpмата."_866);
    const Case cases[] = {
        {"offset past the end", set32(built.bytes, 19, 0x7FFFFFF0), wrongFormat},
        {"count that overflows", overflowing, wrongFormat},
        {"entries in a loop",
         set32(built.bytes, built.entries[0] + 2, static_cast<std::uint32_t>(built.entries[0])),
         wrongFormat},
        {"compressed",
         std::string("\x7F"
                     "DRFONT ",
                     8) +
             std::string(64, '\0'),
         std::string("- сжатый файл кодовых страниц."_866)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.WriteFile("f.cpi", c.bytes);
        const DriveResult result = RunDrive(dir, "F3 \"f.cpi\" Enter");
        ASSERT_EQ(result.exitCode, 0) << result.standardError;
        EXPECT_TRUE(ScreenShows(result, c.message));
        EXPECT_TRUE(result.bank0 == BuiltInFontBank());
    }
    // A font 9 wide is listed; chosen, it is refused.
    const BuiltCodePageFile wideBuilt =
        testsupport::BuildCodePageFile({{437, 1, {16, 8}}}, false, std::string(2048, '\0'));
    std::string wide = wideBuilt.bytes;
    wide[wideBuilt.glyphOffsets[1] - 5] = 9;
    TempDir dir;
    dir.WriteFile("f.cpi", wide);
    const DriveResult listed = RunDrive(dir, "F3 \"f.cpi\" Enter");
    EXPECT_TRUE(ScreenShows(listed, "437  9x8"));
    const DriveResult refused = RunDrive(dir, "F3 \"f.cpi\" Enter Down Enter");
    EXPECT_TRUE(ScreenShows(refused, wrongFormat));
    EXPECT_TRUE(refused.bank0 == BuiltInFontBank());
}

}  // namespace
}  // namespace korvelin
