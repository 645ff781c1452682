// The command line on Linux console fonts, through korvelin-drive: -V and -I take a PSF font's
// first 256 glyphs, plain or in gzip, and a PSF file of another shape, or a damaged one, is
// reported as a file of no valid format.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/console_fonts.h"
#include "support/drive_session.h"
#include "support/psf_bytes.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

namespace fs = std::filesystem;
using testsupport::ConsoleFontFile;
using testsupport::DriveResult;
using testsupport::RunDrive;
using testsupport::TempDir;

// A bank of 256 slots of 32 bytes holding the first 256 glyphs of the PSF font.
std::string BankOf(const ConsoleFontFile& font) {
    std::string bank(8192, '\0');
    for (int code = 0; code < 256; ++code) {
        bank.replace(static_cast<std::size_t>(code * 32), static_cast<std::size_t>(font.height),
                     font.Glyph(code, font.height));
    }
    return bank;
}

const ConsoleFontFile* GzippedFontOf512Glyphs() {
    for (const ConsoleFontFile& font : testsupport::EditableConsoleFonts()) {
        if (font.gzipped && font.glyphCount == 512) {
            return &font;
        }
    }
    return nullptr;
}

TEST(ConsoleFontCommandLineTest, ViewAndInstallTakeTheFirst256Glyphs) {
    const ConsoleFontFile* font = GzippedFontOf512Glyphs();
    ASSERT_NE(font, nullptr) << "no gzipped 512-glyph console font installed";
    TempDir dir;
    const std::string name = font->path.filename().string();
    fs::copy_file(font->path, dir.Path() / name);
    for (const std::string flag : {"-V", "-I"}) {
        SCOPED_TRACE(flag);
        const DriveResult result = RunDrive(dir, "", {flag, name});
        ASSERT_EQ(result.exitCode, 0) << result.standardError << result.standardOutput;
        EXPECT_EQ(result.standardOutput, "");
        EXPECT_TRUE(result.bank0 == BankOf(*font));
    }
}

TEST(ConsoleFontCommandLineTest, APsfFileThatCannotBeTakenHasNoValidFormat) {
    TempDir dir;
    dir.WriteFile("W9.PSF", testsupport::Psf2Bytes(std::string(256 * 32, '\x01'), {256, 16, 9}));
    dir.WriteFile("H32.PSF", testsupport::Psf1Bytes(std::string(256 * 32, '\x01'), 256, 32));
    const std::string gzipped = [] {
        for (const ConsoleFontFile& font : testsupport::EditableConsoleFonts()) {
            if (font.gzipped) {
                return font.path.string();
            }
        }
        return std::string();
    }();
    ASSERT_FALSE(gzipped.empty());
    fs::copy_file(gzipped, dir.Path() / "CUT.GZ");
    // Cut in the middle, to a size that no raw font has.
    fs::resize_file(dir.Path() / "CUT.GZ", fs::file_size(dir.Path() / "CUT.GZ") / 2 | 1);
    for (const std::string name : {"w9.psf", "h32.psf", "cut.gz"}) {
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{name}, std::vector<std::string>{"-v", name}}) {
            SCOPED_TRACE(arguments.size() == 1 ? name : "-v " + name);
            const DriveResult result = RunDrive(dir, "", arguments);
            std::string typed = name;
            for (char& c : typed) {
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            }
            EXPECT_EQ(result.exitCode, 1);
            EXPECT_EQ(result.standardOutput,
                      "\r\n[KORVELIN ERROR] File " + typed + ". No valid format.\r\n");
        }
    }
}

}  // namespace
}  // namespace korvelin
