// F6 through korvelin-drive: the extraction dialog as it opens, the window's numbers and the
// candidate in bank 0 after each key, the file's end, a sparse file of more than 4 GiB, and sizes
// up to the largest a file can have.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <ostream>
#include <string>

#include "extraction_fixture.h"
#include "platform/pc/cp866.h"
#include "support/drive_session.h"
#include "support/screen_map.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

using namespace cp866::literals;
using namespace extractiontest;
using testsupport::DistinctFont;
using testsupport::DriveResult;
using testsupport::RunDrive;
using testsupport::TempDir;

constexpr std::uint64_t kSourceSize = 20000;

// Dialog colours 2 and 4 for the numbers, 24 and 25 for the preview.
constexpr char kLabelAttribute = 0x2D;
constexpr char kValueAttribute = 0x2F;
constexpr char kPreviewCodeAttribute = 0x63;
constexpr char kPreviewFrameAttribute = 0x6F;

constexpr char kLineGlyph = static_cast<char>(214);
constexpr std::uint8_t kTablePlaceholder = 186;
constexpr std::uint8_t kSamplePlaceholder = 187;
using namespace testsupport::screen_map;

// The dialog as it opens on an 8-line font: the file's name and numbers, the window at offset 0
// with 8 bytes per character in bank 0, the preview's frame and its 256 codes drawn from bank 0,
// and placeholders in the table and the sample text.
TEST(ExtractionWindowTest, OpensAtTheStartWithTheFontsHeight) {
    TempDir dir;
    dir.WriteFile("FONT.FNT", DistinctFont(8));
    dir.WriteFile("DATA.BIN", SourceFile(kSourceSize));
    const DriveResult result =
        RunDrive(dir, "Alt+3 \"AB\" " + OpenExtraction("DATA.BIN"), {"FONT.FNT"});
    ASSERT_EQ(result.exitCode, 0) << result.standardError;

    EXPECT_EQ(result.Text(kNameRow, kViewLeft, kViewWidth), std::string(13, ' ') + "DATA.BIN");
    EXPECT_EQ(result.Attrs(kNameRow, kViewLeft, kViewWidth),
              std::string(13, kLabelAttribute) + std::string(8, kValueAttribute));
    EXPECT_EQ(result.Text(kTopLineRow, kViewLeft, kViewWidth), std::string(kViewWidth, kLineGlyph));
    EXPECT_EQ(result.Attrs(kTopLineRow, kViewLeft, kViewWidth),
              std::string(kViewWidth, kLabelAttribute));
    // The bottom line tells what the font scan found: nothing in these bytes.
    const std::string nothingFound(" Шрифтов не найдено "_866);
    EXPECT_EQ(result.Text(kBottomLineRow, kViewLeft, kViewWidth),
              nothingFound + std::string(kViewWidth - nothingFound.size(), kLineGlyph));
    EXPECT_EQ(result.Attrs(kBottomLineRow, kViewLeft, kViewWidth),
              std::string(nothingFound.size(), kValueAttribute) +
                  std::string(kViewWidth - nothingFound.size(), kLabelAttribute));
    EXPECT_EQ(result.Text(kFileSizeRow, kViewLeft, kViewWidth), FileSizeRow(kSourceSize));
    EXPECT_EQ(result.Attrs(kFileSizeRow, kViewLeft, kViewWidth),
              std::string(12, kLabelAttribute) + std::string(9, kValueAttribute));
    EXPECT_EQ(result.Text(kOffsetRow, kViewLeft, kViewWidth), OffsetRow(0));
    EXPECT_EQ(result.Text(kWindowSizeRow, kViewLeft, kViewWidth), WindowSizeRow(8));
    EXPECT_EQ(result.Text(kBytesPerCharRow, kViewLeft, kViewWidth), BytesPerCharRow(8));
    EXPECT_EQ(result.Attrs(kBytesPerCharRow, kViewLeft, kViewWidth),
              std::string(14, kLabelAttribute) + std::string(7, kValueAttribute));
    EXPECT_TRUE(result.bank0 == WindowBank(kSourceSize, 0, 8));

    EXPECT_EQ(result.Text(kPreviewTop, kPreviewLeft, 36),
              "\xC4" + std::string(34, '\xC2') + "\xC5");
    EXPECT_EQ(result.Text(kPreviewTop + 9, kPreviewLeft, 36),
              "\xC6" + std::string(34, '\xC3') + "\xC7");
    for (int row = 0; row < 8; ++row) {
        SCOPED_TRACE("preview row " + std::to_string(row));
        std::string codes;
        for (int i = 0; i < 32; ++i) {
            codes += static_cast<char>(row * 32 + i);
        }
        EXPECT_EQ(result.Text(kPreviewTop + 1 + row, kPreviewLeft, 36), "\xC1 " + codes + " \xC0");
        EXPECT_EQ(result.Attrs(kPreviewTop + 1 + row, kPreviewLeft, 36),
                  std::string(2, kPreviewFrameAttribute) + std::string(32, kPreviewCodeAttribute) +
                      std::string(2, kPreviewFrameAttribute));
    }
    EXPECT_EQ(result.Attrs(kPreviewTop, kPreviewLeft, 36), std::string(36, kPreviewFrameAttribute));

    EXPECT_EQ(result.Char(kTableTop, kTableFirstCharColumn), kTablePlaceholder);
    EXPECT_EQ(result.Char(kTableTop, kSampleLeft), kSamplePlaceholder);
    EXPECT_EQ(result.Char(kTableTop, kSampleLeft + 1), kSamplePlaceholder);
}

struct WindowCase {
    std::string name;
    std::uint64_t fileSize;
    std::string keys;  // after the dialog opened on an 8-line font
    std::uint64_t offset;
    int bytesPerChar;
};

std::ostream& operator<<(std::ostream& out, const WindowCase& c) {
    return out << c.name << ": " << c.keys;
}

class WindowKeyTest : public testing::TestWithParam<WindowCase> {};

// Each key's window: the offset, the window size and the bytes per character the view shows,
// and bank 0 holding the window's bytes in rows 0..N - 1 of each character, zero elsewhere.
TEST_P(WindowKeyTest, MovesTheWindowAndShowsItInBankZero) {
    const WindowCase& c = GetParam();
    TempDir dir;
    dir.WriteFile("FONT.FNT", DistinctFont(8));
    dir.WriteFile("DATA.BIN", SourceFile(c.fileSize));
    const DriveResult result = RunDrive(dir, OpenExtraction("DATA.BIN") + c.keys, {"FONT.FNT"});
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_EQ(result.Text(kFileSizeRow, kViewLeft, kViewWidth), FileSizeRow(c.fileSize));
    EXPECT_EQ(result.Text(kOffsetRow, kViewLeft, kViewWidth), OffsetRow(c.offset));
    EXPECT_EQ(result.Text(kWindowSizeRow, kViewLeft, kViewWidth), WindowSizeRow(c.bytesPerChar));
    EXPECT_EQ(result.Text(kBytesPerCharRow, kViewLeft, kViewWidth),
              BytesPerCharRow(c.bytesPerChar));
    EXPECT_TRUE(result.bank0 == WindowBank(c.fileSize, c.offset, c.bytesPerChar))
        << "bank 0 is not the window at " << c.offset << " with " << c.bytesPerChar
        << " bytes per character";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WindowKeyTest,
    testing::Values(WindowCase{"Right", kSourceSize, "Right", 8, 8},
                    WindowCase{"LeftAtZero", kSourceSize, "Left", 0, 8},
                    WindowCase{"LeftAfterRights", kSourceSize, "Right Right Left", 8, 8},
                    WindowCase{"Down", kSourceSize, "Down", 256, 8},
                    WindowCase{"UpAfterDowns", kSourceSize, "Down Down Up", 256, 8},
                    WindowCase{"UpAtZero", kSourceSize, "Right Up", 0, 8},
                    WindowCase{"ShiftDown", kSourceSize, "+shift Down -shift", 1, 8},
                    WindowCase{"ShiftUp", kSourceSize, "Right +rshift Up -rshift", 7, 8},
                    WindowCase{"PgDn", kSourceSize, "PgDn", 2048, 8},
                    WindowCase{"PgUpNearTheStart", kSourceSize, "PgDn Right PgUp PgUp", 0, 8},
                    WindowCase{"CtrlPgDn", kSourceSize, "Ctrl+PgDn", kSourceSize - 8, 8},
                    WindowCase{"CtrlPgUp", kSourceSize, "Ctrl+PgDn Ctrl+PgUp", 0, 8},
                    // Past 16 bytes the cells are 32 bytes, of which 16 rows are taken, and
                    // no larger.
                    WindowCase{"GrayPlusAt16", kSourceSize, Repeat("Gray+", 9), 0, 32},
                    WindowCase{"GrayPlusAt32", kSourceSize, Repeat("Gray+", 10), 0, 32},
                    WindowCase{"GrayMinusAt32", kSourceSize, Repeat("Gray+", 9) + "Gray-", 0, 16},
                    WindowCase{"GrayMinusAt4", kSourceSize, Repeat("Gray-", 5), 0, 4},
                    WindowCase{"GrayPlusKeepsTheOffset", kSourceSize, "Right Gray+", 8, 9},
                    WindowCase{"RowOfTheNewSize", kSourceSize, "Gray- Gray- Down", 192, 6},
                    WindowCase{"CtrlPgDnAt16", kSourceSize, Repeat("Gray+", 8) + "Ctrl+PgDn",
                               kSourceSize - 16, 16},
                    // Near the end of the file the window runs past it and reads zeros there.
                    WindowCase{"ZeroTail", 1000, "", 0, 8},
                    WindowCase{"RightAtTheEnd", 1000, "Ctrl+PgDn Right Right", 1000, 8},
                    WindowCase{"PgDnPastTheEnd", 1000, "PgDn PgDn", 1000, 8},
                    WindowCase{"CtrlPgDnShorterThanACharacter", 5, "Ctrl+PgDn", 0, 8},
                    WindowCase{"EmptyFile", 0, "PgDn Ctrl+PgDn Right Down", 0, 8}),
    [](const testing::TestParamInfo<WindowCase>& info) { return info.param.name; });

// A file that can no longer be opened when the dialog starts reads as an empty one. On the
// adapter's font no file is opened before F6; the file dialog's existence test opens the source
// first, and the window's own open, the second, is made to fail.
TEST(ExtractionWindowTest, AVanishedFileReadsAsEmpty) {
    TempDir dir;
    dir.WriteFile("DATA.BIN", SourceFile(kSourceSize));
    const DriveResult result = RunDrive(dir, OpenExtraction("DATA.BIN") + "PgDn Ctrl+PgDn", {},
                                        {"--fail-io", "open:call=2"});
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_EQ(result.Text(kFileSizeRow, kViewLeft, kViewWidth), FileSizeRow(0));
    EXPECT_EQ(result.Text(kOffsetRow, kViewLeft, kViewWidth), OffsetRow(0));
    EXPECT_TRUE(result.bank0 == std::string(8192, '\0'));
}

// A sparse file of more than 4 GiB, odd-sized, whose last 8 KiB hold the source bytes.
class SparseSourceTest : public testing::Test {
  protected:
    static constexpr std::uint64_t kSize = (std::uint64_t{5} << 30) + 37;
    static constexpr std::uint64_t kTail = 8192;

    SparseSourceTest() { WriteSparseSource(dir.Path() / "BIG.BIN", kSize, kTail); }

    DriveResult Run(const std::string& keys) const {
        const DriveResult result = RunDrive(dir, OpenExtraction("BIG.BIN") + keys);
        EXPECT_EQ(result.exitCode, 0) << result.standardError;
        return result;
    }

    TempDir dir;
};

// The adapter's 16-line font gives 16 bytes per character. Ctrl-PgDn puts the file's last
// character first, past 4 GiB; moves from there keep every bit of the offset. The size, ten
// digits, is shown whole beside the label's first word.
TEST_F(SparseSourceTest, CtrlPgDnReachesTheLastCharacter) {
    struct Row {
        std::string keys;
        std::uint64_t offset;
    };
    for (const Row& row :
         {Row{"Ctrl+PgDn", kSize - 16}, Row{"Ctrl+PgDn PgUp Left", kSize - 16 - 4096 - 16},
          Row{"Ctrl+PgDn Down", kSize}}) {
        SCOPED_TRACE(row.keys);
        const DriveResult result = Run(row.keys);
        EXPECT_EQ(result.Text(kOffsetRow, kViewLeft, kViewWidth), OffsetRow(row.offset));
        EXPECT_EQ(result.Text(kFileSizeRow, kViewLeft, kViewWidth),
                  std::string("Размеp"_866) + "     5368709157");
        EXPECT_EQ(result.Char(kFileSizeRow, kViewLeft + kViewWidth), ' ');
        EXPECT_TRUE(result.bank0 == WindowBank(kSize, row.offset, 16, kSize - kTail))
            << "bank 0 is not the window at " << row.offset;
    }
}

// The file's size is shown whole, up to 20 digits: beside the whole label while it fits (nine
// digits), beside its first word up to fifteen, alone beyond that; nothing is drawn past the view.
// The files are sparse; the largest that Linux allows (2^63 - 1 bytes) needs a file system that
// holds it, tmpfs in /dev/shm, and is reached through a link.
TEST(ExtractionFileSizeTest, ShowsTheWholeSize) {
    const std::string label("Размеp файла"_866);
    const std::string firstWord("Размеp"_866);
    struct Case {
        std::uint64_t size;
        std::string row;
    };
    for (const Case& c : {Case{0, label + "        0"}, Case{999'999'999, label + "999999999"},
                          Case{1'000'000'000, firstWord + "     1000000000"},
                          Case{std::uint64_t{5} << 30, firstWord + "     5368709120"},
                          Case{INT64_MAX, "  9223372036854775807"}}) {
        SCOPED_TRACE(c.size);
        TempDir dir;
        TempDir shared("/dev/shm");
        const bool largest = c.size > (std::uint64_t{1} << 40);
        const std::filesystem::path file = (largest ? shared : dir).Path() / "size.bin";
        { std::ofstream create(file, std::ios::binary); }
        std::error_code error;
        std::filesystem::resize_file(file, c.size, error);
        if (error) {
            std::cout << "[  SKIPPED ] a file of " << c.size << " bytes cannot be made in "
                      << file.parent_path() << ": " << error.message() << '\n';
            continue;
        }
        if (largest) {
            std::filesystem::create_symlink(file, dir.Path() / "size.bin");
        }
        const DriveResult result = RunDrive(dir, OpenExtraction("SIZE.BIN"));
        ASSERT_EQ(result.exitCode, 0) << result.standardError;
        EXPECT_EQ(result.Text(kFileSizeRow, kViewLeft, kViewWidth), c.row);
        EXPECT_EQ(result.Char(kFileSizeRow, kViewLeft + kViewWidth), ' ');
        EXPECT_EQ(result.Text(kOffsetRow, kViewLeft, kViewWidth), OffsetRow(0));
    }
}

}  // namespace
}  // namespace korvelin
