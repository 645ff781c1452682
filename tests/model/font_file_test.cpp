/*
 * Reads and writes raw font files through a DOS object laid over a temporary folder, and compares
 * them byte for byte with the glyph image in memory. A file packs 256 glyphs of one height without
 * gaps, while the image keeps a slot of kSlotBytes rows for each code, so the checks translate
 * between the two strides. The tests share a fixture that supplies patterned file bytes, a filled
 * image and the DOS object. Failures are checked in both directions: what a failed read leaves in
 * the image, and what a failed write leaves on the disk.
 */
#include "model/font_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "platform/dos/dos.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

namespace fs = std::filesystem;
using testsupport::TempDir;

// The program's drive C: is a fresh folder; nothing in it unless a test puts it there.
class FontFileTest : public testing::Test {
  protected:
    std::string Bytes(int size, int seed) const {
        std::string bytes(static_cast<std::size_t>(size), '\0');
        for (int i = 0; i < size; ++i) {
            // The term i * 7 alone repeats every 256 bytes; i / 256 shifts each block by one so
            // that data read from the wrong block shows. With seed 1, byte 0 is 13 and byte 256 is
            // 14. The seed keeps the contents of different files apart.
            bytes[static_cast<std::size_t>(i)] = static_cast<char>(i * 7 + seed * 13 + i / 256);
        }
        return bytes;
    }

    // Every byte of every slot set, so that a row that should stay zero or stay out of a
    // file cannot pass by accident.
    static std::unique_ptr<FontImage> FullImage() {
        auto image = std::make_unique<FontImage>();
        for (int code = 0; code < kGlyphCount; ++code) {
            for (int row = 0; row < kSlotBytes; ++row) {
                (*image)[code][row] = static_cast<std::uint8_t>(code + row * 3 + 1);
            }
        }
        return image;
    }

    TempDir dir;
    std::ostringstream output;
    dos::Dos dos{dir.Path(), {}, output};
};

struct HeightCase {
    // Wide enough for the case above 4 GiB, which a 32-bit field would already cut down before the
    // test ran.
    std::uintmax_t size;
    int lineCount;
    int remainder;
    bool valid;
};

std::ostream& operator<<(std::ostream& out, const HeightCase& c) {
    return out << c.size << " bytes";
}

class FontFileHeightTest : public FontFileTest, public testing::WithParamInterface<HeightCase> {};

// Sparse files, so that the sizes of many megabytes cost nothing.
TEST_P(FontFileHeightTest, SizeGivesLineCountRemainderAndValidity) {
    const HeightCase& c = GetParam();
    fs::resize_file(dir.WriteFile("FONT.FNT", ""), c.size);

    const FontFileSize size = GetFontFileHeight(dos, "FONT.FNT");
    EXPECT_EQ(size.lineCount, c.lineCount);
    EXPECT_EQ(size.remainder, c.remainder);
    EXPECT_EQ(IsValidFontHeight(size.lineCount, size.remainder), c.valid);
}

// The line count is the size divided by 256: 4100 bytes give 16 lines and a remainder of 4. Counts
// of 4 to 16 with no remainder are valid, so 768 and 4352 bytes fall just outside at 3 and 17. The
// count stops at 33, as 5 MiB would otherwise give 20480 lines.
INSTANTIATE_TEST_SUITE_P(
    Sizes, FontFileHeightTest,
    testing::Values(HeightCase{1024, 4, 0, true}, HeightCase{4096, 16, 0, true},
                    HeightCase{3584, 14, 0, true}, HeightCase{0, 0, 0, false},
                    HeightCase{768, 3, 0, false}, HeightCase{4352, 17, 0, false},
                    HeightCase{4097, 16, 1, false}, HeightCase{4100, 16, 4, false},
                    HeightCase{8192, 32, 0, false}, HeightCase{8448, 33, 0, false},
                    HeightCase{5u << 20, 33, 0, false},
                    HeightCase{(16u << 20) + 4096, 33, 0, false},
                    // cut to 32 bits this would look like a valid 16-line font
                    HeightCase{(std::uintmax_t{1} << 32) + 4096, 33, 0, false}));

// A missing file gives the same line count as an empty one, so the validity test alone turns both
// away.
TEST_F(FontFileTest, MissingFileHasNoHeight) {
    const FontFileSize size = GetFontFileHeight(dos, "NONE.FNT");
    EXPECT_EQ(size.lineCount, 0);
    EXPECT_FALSE(IsValidFontHeight(size.lineCount, size.remainder));
}

TEST_F(FontFileTest, TenLineFileReadsIntoTheTopRowsAndWritesBackIdentical) {
    const std::string original = Bytes(2560, 1);
    dir.WriteFile("TEN.FNT", original);
    std::unique_ptr<FontImage> image = FullImage();

    ASSERT_TRUE(ReadFontFile(dos, "TEN.FNT", *image, 10));
    for (int code = 0; code < kGlyphCount; ++code) {
        for (int row = 0; row < kSlotBytes; ++row) {
            // The file steps 10 bytes per glyph and the image a whole slot: row 2 of code 65 comes
            // from byte 652. Rows from 10 on must have been cleared, since the image was filled
            // beforehand.
            const auto expected =
                row < 10 ? static_cast<std::uint8_t>(original[code * 10 + row]) : std::uint8_t{0};
            ASSERT_EQ((*image)[code][row], expected) << "code " << code << " row " << row;
        }
    }
    ASSERT_TRUE(WriteFontFile(dos, "COPY.FNT", *image, 10));
    EXPECT_EQ(dir.ReadFile("copy.fnt"), original);  // new files get lower-case host names
    // The second write goes over an existing file, which keeps its upper-case host name, unlike
    // the new copy above.
    ASSERT_TRUE(WriteFontFile(dos, "TEN.FNT", *image, 10));
    EXPECT_EQ(dir.ReadFile("TEN.FNT"), original);
}

TEST_F(FontFileTest, WritingHeight14DropsRows14To31) {
    std::unique_ptr<FontImage> image = FullImage();
    ASSERT_TRUE(WriteFontFile(dos, "F14.FNT", *image, 14));

    const std::string written = dir.ReadFile("f14.fnt");
    // 256 glyphs of 14 rows each; whole slots in the file would make it larger.
    ASSERT_EQ(written.size(), 3584u);
    for (int code = 0; code < kGlyphCount; ++code) {
        for (int row = 0; row < 14; ++row) {
            ASSERT_EQ(static_cast<std::uint8_t>(written[code * 14 + row]), (*image)[code][row])
                << "code " << code << " row " << row;
        }
    }
}

// The refusal must come before the image is cleared or the file opened for writing. 3 and 17 are
// the nearest heights outside the range of 4 to 16.
TEST_F(FontFileTest, HeightOutsideTheRangeIsRefusedAndTouchesNothing) {
    dir.WriteFile("FONT.FNT", Bytes(4096, 2));
    for (const CharHeight height : {0, 3, 17, 32}) {
        std::unique_ptr<FontImage> image = FullImage();
        const FontImage before = *image;
        EXPECT_FALSE(ReadFontFile(dos, "FONT.FNT", *image, height)) << "height " << height;
        EXPECT_EQ(*image, before) << "height " << height;
        EXPECT_FALSE(WriteFontFile(dos, "FONT.FNT", *image, height)) << "height " << height;
        EXPECT_EQ(dir.ReadFile("FONT.FNT"), Bytes(4096, 2)) << "height " << height;
    }
}

// Here the height is valid, so the read gets past the height check and clears the image before it
// fails. A caller that wants to keep its old glyphs must read into a separate image.
TEST_F(FontFileTest, MissingFileReadsAsBlankFailure) {
    std::unique_ptr<FontImage> image = FullImage();
    EXPECT_FALSE(ReadFontFile(dos, "NONE.FNT", *image, 16));
    EXPECT_EQ(*image, FontImage{});
}

// A short file, or a read that fails part-way, is reported; the rows never read stay zero.
TEST_F(FontFileTest, IncompleteReadIsReportedWithTheRestZero) {
    const std::string bytes = Bytes(1024, 3);
    dir.WriteFile("SHORT.FNT", bytes);
    std::unique_ptr<FontImage> image = FullImage();

    EXPECT_FALSE(ReadFontFile(dos, "SHORT.FNT", *image, 16));
    for (int code = 0; code < kGlyphCount; ++code) {
        for (int row = 0; row < kSlotBytes; ++row) {
            // 1024 bytes at 16 rows fill codes 0 to 63, the last byte being row 15 of code 63;
            // from code 64 on the slots must be zero.
            const int offset = code * 16 + row;
            const auto expected = row < 16 && offset < 1024
                                      ? static_cast<std::uint8_t>(bytes[offset])
                                      : std::uint8_t{0};
            ASSERT_EQ((*image)[code][row], expected) << "code " << code << " row " << row;
        }
    }

    dir.WriteFile("FULL.FNT", Bytes(4096, 4));
    // The file has its full 4096 bytes, so only the injected fault can make this read fail.
    dos.InjectFault({dos::Operation::Read, 0, 2000});
    EXPECT_FALSE(ReadFontFile(dos, "FULL.FNT", *image, 16));
}

// The file changes between the height test and the read: one that shrank is a short read and
// refused, one that grew gives the glyphs of the height it was tested at, from its first bytes.
TEST_F(FontFileTest, AFileThatChangesAfterItsHeightTestIsReadAtThatHeight) {
    dir.WriteFile("MOVING.FNT", Bytes(4096, 5));
    const FontFileSize tested = GetFontFileHeight(dos, "MOVING.FNT");
    ASSERT_EQ(tested.lineCount, 16);
    std::unique_ptr<FontImage> image = FullImage();

    dir.WriteFile("MOVING.FNT", Bytes(2048, 5));
    // Height 16 needs 4096 bytes and only 2048 are left, so the earlier height test does not let
    // the read through.
    EXPECT_FALSE(ReadFontFile(dos, "MOVING.FNT", *image, tested.lineCount));

    const std::string grown = Bytes(8192, 6);
    dir.WriteFile("MOVING.FNT", grown);
    // The file is now 8192 bytes, which the height test would refuse as 32 lines. The read goes by
    // the height passed in and takes the first 4096 bytes, without judging the size again.
    ASSERT_TRUE(ReadFontFile(dos, "MOVING.FNT", *image, tested.lineCount));
    for (int code = 0; code < kGlyphCount; ++code) {
        for (int row = 0; row < kSlotBytes; ++row) {
            const auto expected =
                row < 16 ? static_cast<std::uint8_t>(grown[code * 16 + row]) : std::uint8_t{0};
            ASSERT_EQ((*image)[code][row], expected) << "code " << code << " row " << row;
        }
    }
}

struct WriteFaultCase {
    const char* name;
    dos::Fault fault;
};

std::ostream& operator<<(std::ostream& out, const WriteFaultCase& c) {
    return out << c.name;
}

class FontFileWriteFaultTest : public FontFileTest,
                               public testing::WithParamInterface<WriteFaultCase> {};

// The old file stays byte for byte, and nothing half-written is left beside it.
TEST_P(FontFileWriteFaultTest, FailedWriteIsReportedAndTheOldFileStays) {
    const std::string old = Bytes(2048, 5);
    dir.WriteFile("FONT.FNT", old);
    std::unique_ptr<FontImage> image = FullImage();
    dos.InjectFault(GetParam().fault);

    EXPECT_FALSE(WriteFontFile(dos, "FONT.FNT", *image, 16));
    EXPECT_EQ(dir.ReadFile("FONT.FNT"), old);
    // The old font must be the only entry in the folder, so a partly written file has to be
    // removed whichever step failed.
    int files = 0;
    for ([[maybe_unused]] const fs::directory_entry& entry : fs::directory_iterator(dir.Path())) {
        ++files;
    }
    EXPECT_EQ(files, 1);
}

// The faults hit successive steps of a save: creating the file, writing it, and putting it in
// place of the old one. The limit of 1000 falls inside the 4096 bytes written. Tests are named by
// index because GoogleTest allows no spaces or hyphens in the names.
INSTANTIATE_TEST_SUITE_P(
    Faults, FontFileWriteFaultTest,
    testing::Values(WriteFaultCase{"create", {dos::Operation::Create, 1, -1}},
                    WriteFaultCase{"first write", {dos::Operation::Write, 1, -1}},
                    WriteFaultCase{"disk full part-way", {dos::Operation::Write, 0, 1000}},
                    WriteFaultCase{"replace", {dos::Operation::Replace, 1, -1}}),
    [](const testing::TestParamInfo<WriteFaultCase>& info) { return std::to_string(info.index); });

// On a POSIX host, renaming over a file needs write access to the folder and not to the file, so
// the file's own permission would not by itself stop a save that ends in a replace.
TEST_F(FontFileTest, ReadOnlyFileIsNotReplaced) {
    const std::string old = Bytes(4096, 6);
    const fs::path file = dir.WriteFile("LOCKED.FNT", old);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    std::unique_ptr<FontImage> image = FullImage();

    EXPECT_FALSE(WriteFontFile(dos, "LOCKED.FNT", *image, 16));
    EXPECT_EQ(dir.ReadFile("LOCKED.FNT"), old);
}

}  // namespace
}  // namespace korvelin
