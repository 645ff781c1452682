// BDF files and PNG sheets in the editor through korvelin-drive, against the converter: the
// editor opens what korvelin-font writes from an installed console font, with bank 0 holding its
// glyphs, and what the editor writes under a .BDF or .PNG name the converter reads back to the
// same glyphs, the upper half of a 512-glyph font included.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "file_commands_fixture.h"
#include "support/console_fonts.h"
#include "support/drive_session.h"
#include "support/psf_bytes.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

namespace fs = std::filesystem;
using filetest::FontInBank;
using filetest::SourceHeaderName;
using testsupport::ConsoleFontFile;
using testsupport::DriveResult;
using testsupport::RunDrive;
using testsupport::TempDir;

testsupport::ProcessResult Convert(const TempDir& dir, const std::vector<std::string>& words) {
    std::vector<std::string> arguments = {"convert"};
    arguments.insert(arguments.end(), words.begin(), words.end());
    return testsupport::RunProcess(testsupport::FontToolExecutable(), arguments, dir.Path());
}

// An installed font of 256 glyphs and one of 512, of different heights.
std::vector<ConsoleFontFile> TwoFonts() {
    std::vector<ConsoleFontFile> fonts;
    for (const int count : {256, 512}) {
        for (const ConsoleFontFile& font : testsupport::EditableConsoleFonts()) {
            if (font.glyphCount == count && font.height == (count == 256 ? 16 : 8)) {
                fonts.push_back(font);
                break;
            }
        }
    }
    return fonts;
}

// Every glyph of the font, `height` bytes each, in code order.
std::string AllGlyphs(const ConsoleFontFile& font) {
    return font.psf.substr(static_cast<std::size_t>(font.headerSize),
                           static_cast<std::size_t>(font.glyphCount * font.height));
}

std::string FirstGlyphs(const ConsoleFontFile& font) {
    return AllGlyphs(font).substr(0, static_cast<std::size_t>(256 * font.height));
}

// F3, the command line, -I and -V take each file the converter wrote, F3, the command line and -I
// with the font's glyphs in bank 0, F3 with its name in the source header.
TEST(OtherFormatsDriveTest, OpensTheBdfAndPngFilesTheConverterWrites) {
    const std::vector<ConsoleFontFile> fonts = TwoFonts();
    ASSERT_EQ(fonts.size(), 2u) << "the installed console fonts lack a kind";
    for (const ConsoleFontFile& font : fonts) {
        for (const std::string name : {"x.bdf", "x.png"}) {
            SCOPED_TRACE(font.path.string() + " -> " + name);
            TempDir dir;
            fs::copy_file(font.path, dir.Path() / font.path.filename());
            const auto converted = Convert(dir, {font.path.filename().string(), name});
            ASSERT_EQ(converted.exitCode, 0) << converted.standardError;
            const std::string bank = FontInBank(FirstGlyphs(font), font.height);

            const DriveResult loaded = RunDrive(dir, "F3 \"" + name + "\" Enter");
            ASSERT_EQ(loaded.exitCode, 0) << loaded.standardError;
            EXPECT_TRUE(loaded.bank0 == bank);
            EXPECT_EQ(SourceHeaderName(loaded), name == "x.bdf" ? "X.BDF" : "X.PNG");

            const DriveResult started = RunDrive(dir, "", {name});
            ASSERT_EQ(started.exitCode, 0) << started.standardError;
            EXPECT_TRUE(started.bank0 == bank);

            const DriveResult installed = RunDrive(dir, "", {"-I", name});
            EXPECT_EQ(installed.exitCode, 0) << installed.standardOutput;
            EXPECT_TRUE(installed.bank0 == bank);

            const DriveResult viewed = RunDrive(dir, "Space", {"-V", name});
            EXPECT_EQ(viewed.exitCode, 0);
            EXPECT_EQ(viewed.standardOutput, "");
        }
    }
}

// Shift-F2 to X.BDF and X.PNG writes those formats; F2 then keeps to the format of the file
// written last. The converter reads each back to every glyph of the font.
TEST(OtherFormatsDriveTest, WritesBdfAndPngSheetsTheConverterReadsBack) {
    const std::vector<ConsoleFontFile> fonts = TwoFonts();
    ASSERT_EQ(fonts.size(), 2u) << "the installed console fonts lack a kind";
    for (const ConsoleFontFile& font : fonts) {
        SCOPED_TRACE(font.path.string());
        TempDir dir;
        const std::string source = font.path.filename().string();
        fs::copy_file(font.path, dir.Path() / source);
        const DriveResult result = RunDrive(
            dir, R"(Shift+F2 "x.bdf" Enter Shift+F2 "x.png" Enter Shift+F2 "y.png" Enter F2)",
            {source});
        ASSERT_EQ(result.exitCode, 0) << result.standardError;
        EXPECT_EQ(SourceHeaderName(result), "Y.PNG");
        const std::string expected =
            testsupport::Psf1Bytes(AllGlyphs(font), font.glyphCount, font.height);
        for (const std::string name : {"x.bdf", "x.png", "y.png"}) {
            SCOPED_TRACE(name);
            const auto converted = Convert(dir, {name, "back.psf", "--to", "psf1"});
            ASSERT_EQ(converted.exitCode, 0) << converted.standardError;
            EXPECT_TRUE(dir.ReadFile("back.psf") == expected);
        }
        EXPECT_TRUE(dir.ReadFile("x.bdf").starts_with("STARTFONT 2.1\n"));
        EXPECT_TRUE(dir.ReadFile("x.png").starts_with("\x89PNG"));
    }
}

std::string Gzipped(const TempDir& dir, const std::string& bytes) {
    dir.WriteFile("plain", bytes);
    const auto packed = testsupport::RunProcess("/bin/gzip", {"-n", "-9", "plain"}, dir.Path());
    EXPECT_EQ(packed.exitCode, 0) << packed.standardError;
    std::string gzipped = dir.ReadFile("plain.gz");
    fs::remove(dir.Path() / "plain.gz");
    return gzipped;
}

// The editor (its command line, which tests the file as F3 does) and the converter take and
// refuse the same files: one reader, one set of limits.
TEST(OtherFormatsDriveTest, TheEditorAndTheConverterTakeTheSameFiles) {
    TempDir dir;
    const std::string psf = testsupport::Psf2Bytes(testsupport::DistinctGlyphs(256, 16), {});
    const std::string zeros(std::size_t{2} << 20, '\0');
    const std::string gzipped = Gzipped(dir, psf);
    const std::string bdfGlyph =
        "STARTCHAR g\nENCODING 7\nBBX 8 4 0 0\nBITMAP\n0\n0\n0\n0\nENDCHAR\n";
    const struct {
        const char* name;
        std::string bytes;
        bool taken;
    } cases[] = {
        {"gzip padded with 2 MiB of zeros", gzipped + zeros, true},
        {"gzip padded with zeros, then junk", gzipped + std::string(512, '\0') + "x", false},
        {"gzip followed by junk", gzipped + "junk", false},
        {"PSF followed by 2 MiB of zeros", psf + zeros, true},
        {"gzip of a raw font", Gzipped(dir, testsupport::DistinctFont(14)), true},
        {"BDF with one code twice",
         "STARTFONT 2.1\nFONTBOUNDINGBOX 8 4 0 0\n" + bdfGlyph + bdfGlyph + "ENDFONT\n", true},
        {"PSF of 9-wide glyphs",
         testsupport::Psf2Bytes(testsupport::DistinctGlyphs(256, 32), {256, 16, 9}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dir.WriteFile("font.dat", c.bytes);
        const auto info = testsupport::RunProcess(testsupport::FontToolExecutable(),
                                                  {"info", "font.dat"}, dir.Path());
        EXPECT_EQ(info.exitCode, c.taken ? 0 : 1) << info.standardError;
        const DriveResult editor = RunDrive(dir, "", {"font.dat"});
        EXPECT_EQ(editor.exitCode, c.taken ? 0 : 1);
        EXPECT_EQ(editor.standardOutput,
                  c.taken ? "" : "\r\n[KORVELIN ERROR] File FONT.DAT. No valid format.\r\n");
    }
}

}  // namespace
}  // namespace korvelin
