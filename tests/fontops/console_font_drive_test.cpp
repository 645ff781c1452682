// Linux console fonts in the editor through korvelin-drive: every PSF font of the installed
// console-data and kbd packages loads with bank 0 holding its first 256 glyphs and saves back
// byte for byte, an edit lands in its glyph alone, a height change keeps the upper half of a
// 512-glyph font, and the save format follows the file's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "file_commands_fixture.h"
#include "platform/pc/cp866.h"
#include "support/console_fonts.h"
#include "support/drive_session.h"
#include "support/psf_bytes.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

namespace fs = std::filesystem;
using namespace cp866::literals;
using filetest::FontInBank;
using filetest::HeightHeader;
using filetest::MarkedModified;
using filetest::ScreenShows;
using filetest::SourceHeaderName;
using testsupport::ConsoleFontFile;
using testsupport::DistinctFont;
using testsupport::DriveResult;
using testsupport::RunDrive;
using testsupport::TempDir;

// The keys that put the table on code 65 and flip the top-left pixel of its glyph.
constexpr std::string_view kEditCode65 = "Down Down Down Down Right Tab Space ";
constexpr int kEditedCode = 65;

bool IsGzip(const std::string& bytes) {
    return bytes.starts_with("\x1F\x8B");
}

// The font's first 256 glyphs, `height` bytes each, as a raw font holds them.
std::string FirstGlyphs(const ConsoleFontFile& font) {
    return font.psf.substr(static_cast<std::size_t>(font.headerSize),
                           static_cast<std::size_t>(256 * font.height));
}

// The PSF bytes of the font at another height: the header's height words changed, every glyph
// cut at the bottom or given blank rows there, the table as it was.
std::string AtHeight(const ConsoleFontFile& font, int height) {
    std::string header = font.psf.substr(0, static_cast<std::size_t>(font.headerSize));
    if (font.version == 1) {
        header[3] = static_cast<char>(height);
    } else {
        for (const std::size_t word : {std::size_t{20}, std::size_t{24}}) {
            header[word] = static_cast<char>(height);
        }
    }
    std::string glyphs;
    for (int code = 0; code < font.glyphCount; ++code) {
        std::string glyph = font.Glyph(code, std::min(height, font.height));
        glyph.resize(static_cast<std::size_t>(height), '\0');
        glyphs += glyph;
    }
    const std::size_t tableAt =
        static_cast<std::size_t>(font.headerSize + font.glyphCount * font.height);
    return header + glyphs + font.psf.substr(tableAt);
}

// The first fonts of the installed ones that have what `wanted` asks for.
template <class Wanted>
std::vector<ConsoleFontFile> FontsWhere(Wanted wanted, std::size_t count) {
    std::vector<ConsoleFontFile> found;
    for (const ConsoleFontFile& font : testsupport::EditableConsoleFonts()) {
        if (found.size() < count && wanted(font)) {
            found.push_back(font);
        }
    }
    return found;
}

bool HasTable(const ConsoleFontFile& font) {
    return font.version == 1 ? (font.psf[2] & 0x06) != 0 : (font.psf[12] & 0x01) != 0;
}

// The font copied into the program's C: under its own name, which DOS reaches by an alias.
fs::path CopyInto(const TempDir& dir, const ConsoleFontFile& font) {
    const fs::path copy = dir.Path() / font.path.filename();
    fs::copy_file(font.path, copy);
    return copy;
}

class ConsoleFontRoundTripTest : public testing::TestWithParam<fs::path> {};

// Started on the font, F2 writes it back unedited: the same PSF bytes, in gzip when it came in
// gzip. A font of another shape is refused as any file of no valid format is.
TEST_P(ConsoleFontRoundTripTest, LoadsWithItsGlyphsAndSavesBackTheSameBytes) {
    const ConsoleFontFile font = testsupport::ReadConsoleFontFile(GetParam());
    ASSERT_NE(font.version, 0) << "no PSF font";
    TempDir dir;
    const fs::path copy = CopyInto(dir, font);
    const std::string name = font.path.filename().string();
    const DriveResult result = RunDrive(dir, "F2", {name});
    if (!font.Editable()) {
        // A long name is given as typed, an 8.3 name upper-cased as DOS shows it.
        std::string typed = name;
        if (typed.find('.') == typed.rfind('.') && typed.find('.') <= 8 &&
            typed.size() - typed.find('.') <= 4) {
            std::transform(typed.begin(), typed.end(), typed.begin(), ::toupper);
        }
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.standardOutput,
                  "\r\n[KORVELIN ERROR] File " + typed + ". No valid format.\r\n");
        return;
    }
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_TRUE(result.bank0 == FontInBank(FirstGlyphs(font), font.height));
    EXPECT_EQ(HeightHeader(result), "8x" + std::to_string(font.height));
    EXPECT_FALSE(MarkedModified(result));
    const std::string saved = dir.ReadFile(name);
    EXPECT_EQ(IsGzip(saved), font.gzipped);
    EXPECT_TRUE((font.gzipped ? testsupport::GunzipFile(copy) : saved) == font.psf)
        << "the saved font differs from the file it came from";
}

INSTANTIATE_TEST_SUITE_P(Installed, ConsoleFontRoundTripTest,
                         testing::ValuesIn(testsupport::InstalledConsoleFontPaths()),
                         [](const testing::TestParamInfo<fs::path>& info) {
                             return testsupport::FontTestName(info.param);
                         });

TEST(ConsoleFontDriveTest, TheConsoleFontsAreInstalled) {
    EXPECT_FALSE(testsupport::EditableConsoleFonts().empty())
        << "no console fonts in /usr/share/consolefonts: make test installs console-data and kbd";
}

// One byte of the file changes: row 0 of glyph 65 gets its leftmost pixel.
TEST(ConsoleFontDriveTest, AnEditLandsInItsGlyphAndNowhereElse) {
    std::vector<ConsoleFontFile> fonts = FontsWhere(HasTable, 1);
    for (const auto& wanted : {+[](const ConsoleFontFile& f) { return !HasTable(f); },
                               +[](const ConsoleFontFile& f) { return f.glyphCount == 512; },
                               +[](const ConsoleFontFile& f) { return f.version == 2; }}) {
        const std::vector<ConsoleFontFile> more = FontsWhere(wanted, 1);
        fonts.insert(fonts.end(), more.begin(), more.end());
    }
    ASSERT_EQ(fonts.size(), 4u) << "the installed fonts lack a kind";
    for (const ConsoleFontFile& font : fonts) {
        SCOPED_TRACE(font.path.string());
        TempDir dir;
        const fs::path copy = CopyInto(dir, font);
        const std::string name = font.path.filename().string();
        const DriveResult result = RunDrive(dir, std::string(kEditCode65) + "F2", {name});
        ASSERT_EQ(result.exitCode, 0) << result.standardError;
        std::string expected = font.psf;
        expected[static_cast<std::size_t>(font.headerSize + kEditedCode * font.height)] ^=
            static_cast<char>(0x80);
        EXPECT_TRUE(testsupport::GunzipFile(copy) == expected);
        EXPECT_TRUE(result.bank0 ==
                    FontInBank(expected.substr(static_cast<std::size_t>(font.headerSize),
                                               static_cast<std::size_t>(256 * font.height)),
                               font.height));
    }
}

// F4 cuts or pads glyphs 256 to 511 as it does the first 256.
TEST(ConsoleFontDriveTest, AHeightChangeKeepsTheUpperHalf) {
    struct Case {
        int from;
        std::string keys;
        int to;
    };
    const Case cases[] = {{16, "F4 Up Up Enter F2", 14}, {8, "F4 Down Down Enter F2", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const std::vector<ConsoleFontFile> fonts = FontsWhere(
            [&](const ConsoleFontFile& f) { return f.glyphCount == 512 && f.height == c.from; }, 1);
        ASSERT_EQ(fonts.size(), 1u) << "no 512-glyph font of " << c.from << " lines installed";
        const ConsoleFontFile& font = fonts.front();
        TempDir dir;
        const fs::path copy = CopyInto(dir, font);
        const DriveResult result = RunDrive(dir, c.keys, {font.path.filename().string()});
        ASSERT_EQ(result.exitCode, 0) << result.standardError;
        EXPECT_EQ(HeightHeader(result), "8x" + std::to_string(c.to));
        EXPECT_TRUE(testsupport::GunzipFile(copy) == AtHeight(font, c.to));
    }
}

const std::string kWrongFormat("Файл W9.PSF невеpного фоpмата."_866);

// F3 takes a PSF file as it takes a raw one; Shift-F2 writes a PSF font only to NAME.PSF, the
// raw form to any other name, and F2 then keeps to the format of the file it wrote last.
TEST(ConsoleFontDriveTest, TheNameChoosesTheFormatOfASaveUnderANewName) {
    const std::vector<ConsoleFontFile> fonts =
        FontsWhere([](const ConsoleFontFile& f) { return HasTable(f) && f.height == 14; }, 1);
    ASSERT_EQ(fonts.size(), 1u);
    const ConsoleFontFile& font = fonts.front();
    TempDir dir;
    dir.WriteFile("FONT.PSF", font.psf);
    dir.WriteFile("W9.PSF", testsupport::Psf2Bytes(std::string(256 * 32, '\x01'), {256, 16, 9}));
    // The raw file leaves the font's Unicode table out, and a message box says so.
    const std::string savedAsRaw =
        R"(F3 "w9.psf" Enter Esc F3 "font.psf" Enter Shift+F2 "copy.psf" Enter )"
        R"(Shift+F2 "copy.fnt" Enter)";
    EXPECT_TRUE(
        ScreenShows(RunDrive(dir, savedAsRaw), "Таблица Unicode в COPY.FNT не записана:"_866));
    std::filesystem::remove(dir.Path() / "copy.psf");
    std::filesystem::remove(dir.Path() / "copy.fnt");
    const DriveResult result = RunDrive(dir, savedAsRaw + " Enter Tab Space F2");
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_EQ(SourceHeaderName(result), "COPY.FNT");
    EXPECT_EQ(HeightHeader(result), "8x14");
    EXPECT_TRUE(dir.ReadFile("copy.psf") == font.psf);
    std::string edited = FirstGlyphs(font);
    edited[0] = static_cast<char>(edited[0] ^ 0x80);
    EXPECT_TRUE(dir.ReadFile("copy.fnt") == edited);

    const DriveResult refused = RunDrive(dir, R"(F3 "w9.psf" Enter)");
    EXPECT_TRUE(ScreenShows(refused, kWrongFormat));
}

// A font that never was a console font becomes a PSF2 font of 256 glyphs without a table, or
// the same in gzip under a .GZ name.
TEST(ConsoleFontDriveTest, ARawFontSavedAsPsfGetsAPlainPsf2Header) {
    TempDir dir;
    const std::string raw = DistinctFont(12);
    dir.WriteFile("RAW.FNT", raw);
    const DriveResult result =
        RunDrive(dir, R"(Shift+F2 "new.psf" Enter Shift+F2 "new.gz" Enter)", {"raw.fnt"});
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    const std::string psf2 = testsupport::Psf2Bytes(raw, {256, 12});
    EXPECT_TRUE(dir.ReadFile("new.psf") == psf2);
    EXPECT_TRUE(IsGzip(dir.ReadFile("new.gz")));
    EXPECT_TRUE(testsupport::GunzipFile(dir.Path() / "new.gz") == psf2);
    EXPECT_EQ(SourceHeaderName(result), "NEW.GZ");
}

}  // namespace
}  // namespace korvelin
