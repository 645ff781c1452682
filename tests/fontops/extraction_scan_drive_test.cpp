// F6's font scan through korvelin-drive: Ctrl-Right and Ctrl-Left between the fonts of a file,
// each at its offset, height and layout; Alt-H and Alt-I; taking a candidate found; cells of
// 32 bytes; a gzip file's unpacked bytes; Esc and a jump during the scan of a large file.
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "extraction_fixture.h"
#include "platform/pc/cp866.h"
#include "support/console_fonts.h"
#include "support/drive_session.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

using namespace cp866::literals;
using namespace extractiontest;
using testsupport::ConsoleFontFile;
using testsupport::DriveResult;
using testsupport::RunDrive;
using testsupport::TempDir;

std::uint8_t Mirrored(std::uint8_t row) {
    std::uint8_t mirrored = 0;
    for (int bit = 0; bit < 8; ++bit) {
        mirrored = static_cast<std::uint8_t>(mirrored | ((row >> bit) & 1) << (7 - bit));
    }
    return mirrored;
}

enum class Layout { Plain, Mirrored, Inverted };

std::string InLayout(const std::string& rows, Layout layout) {
    std::string out;
    for (const char c : rows) {
        const auto byte = static_cast<std::uint8_t>(c);
        out.push_back(static_cast<char>(layout == Layout::Mirrored   ? Mirrored(byte)
                                        : layout == Layout::Inverted ? ~byte
                                                                     : byte));
    }
    return out;
}

std::string RandomBytes(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i) {
        bytes.push_back(static_cast<char>(random()));
    }
    return bytes;
}

// A font of the file: an installed console font, in a layout, at an offset.
struct Placed {
    ConsoleFontFile font;
    Layout layout;
    int bytesPerChar;
    std::uint64_t offset = 0;

    // Its 256 cells as the file holds them.
    std::string Cells() const {
        std::string cells;
        for (int code = 0; code < 256; ++code) {
            const std::string glyph = font.Glyph(code, font.height);
            cells += InLayout(glyph, layout) +
                     std::string(static_cast<std::size_t>(bytesPerChar - font.height),
                                 layout == Layout::Inverted ? '\xFF' : '\0');
        }
        return cells;
    }
    // Bank 0 holding its glyphs in `shown`, the layout of the file's bytes turned by the keys.
    std::string Bank(Layout shown = Layout::Plain) const {
        std::string bank(8192, '\0');
        for (int code = 0; code < 256; ++code) {
            bank.replace(static_cast<std::size_t>(code) * 32, static_cast<std::size_t>(font.height),
                         InLayout(font.Glyph(code, font.height), shown));
        }
        return bank;
    }
};

ConsoleFontFile Installed(const char* name) {
    ConsoleFontFile font =
        testsupport::ReadConsoleFontFile(std::filesystem::path("/usr/share/consolefonts") / name);
    EXPECT_TRUE(font.Editable()) << name << ": make test installs console-data";
    return font;
}

// The fonts in random bytes, at odd offsets.
std::string FileOf(std::vector<Placed>& fonts, std::size_t gap) {
    std::string bytes = RandomBytes(1001, 3);
    for (Placed& placed : fonts) {
        placed.offset = bytes.size();
        bytes += placed.Cells() + RandomBytes(gap, static_cast<unsigned>(bytes.size()));
    }
    return bytes;
}

std::string Gzipped(const std::string& bytes) {
    std::string packed(compressBound(static_cast<uLong>(bytes.size())) + 64, '\0');
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

std::string BottomLine(const DriveResult& result) {
    return result.Text(kBottomLineRow, kViewLeft, kViewWidth);
}

// The header above the glyph editor names the working font's size.
std::string HeightHeader(const DriveResult& result) {
    constexpr int kHeaderRow = 3;
    constexpr int kHeightHeaderLeft = 36;
    constexpr int kHeightHeaderWidth = 18;
    return result.Text(kHeaderRow, kHeightHeaderLeft, kHeightHeaderWidth);
}

bool Shows(const std::string& line, std::string_view text) {
    return line.find(text) != std::string::npos;
}

class ExtractionScanTest : public testing::Test {
  protected:
    ExtractionScanTest() {
        fonts_ = {{Installed("lat0-08.psf.gz"), Layout::Plain, 8},
                  {Installed("lat0-14.psf.gz"), Layout::Inverted, 14},
                  {Installed("lat0-16.psf.gz"), Layout::Mirrored, 16}};
        bytes_ = FileOf(fonts_, 5000);
        dir_.WriteFile("THREE.BIN", bytes_);
        dir_.WriteFile("FONT.FNT", testsupport::DistinctFont(16));
    }

    DriveResult Run(const std::string& keys, const std::string& file = "THREE.BIN") const {
        const DriveResult result = RunDrive(dir_, OpenExtraction(file) + keys, {"FONT.FNT"});
        EXPECT_EQ(result.exitCode, 0) << result.standardError;
        return result;
    }

    void ExpectAt(const DriveResult& result, const Placed& font, int k) const {
        EXPECT_EQ(result.Text(kOffsetRow, kViewLeft, kViewWidth), OffsetRow(font.offset));
        EXPECT_EQ(result.Text(kBytesPerCharRow, kViewLeft, kViewWidth),
                  BytesPerCharRow(font.bytesPerChar));
        EXPECT_TRUE(result.bank0 == font.Bank()) << "bank 0 is not the font's glyphs";
        EXPECT_TRUE(Shows(BottomLine(result), std::to_string(k) + std::string(" из 3, "_866)))
            << BottomLine(result);
    }

    TempDir dir_;
    std::vector<Placed> fonts_;
    std::string bytes_;
};

TEST_F(ExtractionScanTest, CtrlRightFromTheStartReachesEachFontInTurnWithItsHeight) {
    for (int presses = 1; presses <= 4; ++presses) {
        SCOPED_TRACE(std::to_string(presses) + " presses");
        const DriveResult result = Run(Repeat("Ctrl+Right", presses));
        ExpectAt(result, fonts_[static_cast<std::size_t>(std::min(presses, 3) - 1)],
                 std::min(presses, 3));
    }
}

TEST_F(ExtractionScanTest, CtrlLeftGoesBackAndDoesNothingAtTheFirstFont) {
    ExpectAt(Run("Ctrl+Right Ctrl+Right Ctrl+Right Ctrl+Left"), fonts_[1], 2);
    ExpectAt(Run("Ctrl+Right Ctrl+Left"), fonts_[0], 1);
    // From past the last font, back to it.
    ExpectAt(Run("Ctrl+PgDn Ctrl+Left"), fonts_[2], 3);
    const DriveResult atStart = Run("Ctrl+Left");
    EXPECT_EQ(atStart.Text(kOffsetRow, kViewLeft, kViewWidth), OffsetRow(0));
    EXPECT_TRUE(Shows(BottomLine(atStart), "Найдено: 3"_866)) << BottomLine(atStart);
}

TEST_F(ExtractionScanTest, AltHAndAltITurnTheCandidateMirroredAndInverted) {
    struct Case {
        std::string keys;
        Layout shown;
        bool inverted;
    };
    const std::vector<Case> cases = {
        {"Alt+H", Layout::Mirrored, false},
        {"Alt+I", Layout::Plain, true},
        {"Alt+H Alt+H", Layout::Plain, false},
        {"Alt+I Alt+I", Layout::Plain, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const DriveResult result = Run("Ctrl+Right " + c.keys);
        std::string expected = fonts_[0].Bank(c.shown);
        if (c.inverted) {
            for (std::size_t code = 0; code < 256; ++code) {
                for (std::size_t row = 0; row < 8; ++row) {
                    expected[code * 32 + row] = static_cast<char>(~expected[code * 32 + row]);
                }
            }
        }
        EXPECT_TRUE(result.bank0 == expected);
    }
}

TEST_F(ExtractionScanTest, TakingAFoundFontGivesTheWorkingFontItsGlyphsAndHeight) {
    // The inverted 14-line font, taken as it is shown: plain.
    const DriveResult result = Run("Ctrl+Right Ctrl+Right Enter");
    EXPECT_TRUE(result.bank0 == fonts_[1].Bank());
    EXPECT_TRUE(Shows(HeightHeader(result), "8x14")) << HeightHeader(result);
}

TEST_F(ExtractionScanTest, GrayPlusAt16TakesSixteenRowsOfCellsOf32Bytes) {
    std::vector<Placed> wide = {{Installed("lat0-16.psf.gz"), Layout::Plain, 32}};
    dir_.WriteFile("WIDE.BIN", FileOf(wide, 3000));
    const DriveResult found = Run("Ctrl+Right", "WIDE.BIN");
    EXPECT_EQ(found.Text(kBytesPerCharRow, kViewLeft, kViewWidth), BytesPerCharRow(32));
    EXPECT_EQ(found.Text(kWindowSizeRow, kViewLeft, kViewWidth), WindowSizeRow(32));
    EXPECT_TRUE(found.bank0 == wide[0].Bank());
    const DriveResult back = Run("Ctrl+Right Gray-", "WIDE.BIN");
    EXPECT_EQ(back.Text(kBytesPerCharRow, kViewLeft, kViewWidth), BytesPerCharRow(16));
    const DriveResult again = Run("Ctrl+Right Gray- Gray+", "WIDE.BIN");
    EXPECT_TRUE(again.bank0 == wide[0].Bank());
    EXPECT_TRUE(Shows(HeightHeader(Run("Ctrl+Right Enter", "WIDE.BIN")), "8x16"));
}

TEST_F(ExtractionScanTest, AGzipFileIsReadUnpackedAndABrokenOneAsItIs) {
    const std::string packed = Gzipped(bytes_);
    dir_.WriteFile("THREE.GZ", packed);
    const DriveResult unpacked = Run("Ctrl+Right Ctrl+Right", "THREE.GZ");
    ExpectAt(unpacked, fonts_[1], 2);
    EXPECT_EQ(unpacked.Text(kFileSizeRow, kViewLeft, kViewWidth), FileSizeRow(bytes_.size()));
    EXPECT_TRUE(Shows(unpacked.Text(kTopLineRow, kViewLeft, kViewWidth), "распакован из gzip"_866));

    const std::string broken = packed.substr(0, packed.size() - 100);
    dir_.WriteFile("BROKEN.GZ", broken);
    const DriveResult asItIs = Run("", "BROKEN.GZ");
    EXPECT_EQ(asItIs.Text(kFileSizeRow, kViewLeft, kViewWidth), FileSizeRow(broken.size()));
    EXPECT_FALSE(Shows(asItIs.Text(kTopLineRow, kViewLeft, kViewWidth), "gzip"));
}

// A file of 9 MiB with a font near its end is scanned in steps of 1 MiB, each of which takes the
// script's next step: Esc in the first one stops the scan before the font; a jump pressed then
// waits until the scan reaches the font (the Shift key pressed and let go meanwhile is the
// user waiting for it).
TEST_F(ExtractionScanTest, EscStopsTheScanAndAJumpDuringItWaitsForTheFont) {
    std::vector<Placed> late = {{Installed("lat0-16.psf.gz"), Layout::Plain, 16}};
    std::string bytes = RandomBytes(9u << 20, 5);
    late[0].offset = (8u << 20) + 11;
    bytes.replace(late[0].offset, 4096, late[0].Cells());
    dir_.WriteFile("LATE.BIN", bytes);

    const DriveResult stopped = Run("Esc Ctrl+Right", "LATE.BIN");
    EXPECT_EQ(stopped.Text(kOffsetRow, kViewLeft, kViewWidth), OffsetRow(0));
    // Esc went to the scan, and the dialog is still open to say so.
    EXPECT_TRUE(Shows(BottomLine(stopped), "Поиск прерван"_866)) << BottomLine(stopped);

    const DriveResult jumped = Run("Ctrl+Right " + Repeat("+shift -shift", 6), "LATE.BIN");
    EXPECT_EQ(jumped.Text(kOffsetRow, kViewLeft, kViewWidth), OffsetRow(late[0].offset));
    EXPECT_TRUE(jumped.bank0 == late[0].Bank());
    EXPECT_TRUE(Shows(BottomLine(jumped), "1 из 1, "_866)) << BottomLine(jumped);
}

}  // namespace
}  // namespace korvelin
