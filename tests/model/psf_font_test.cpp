/*
 * Checks reading PSF1 and PSF2 console fonts into a ConsoleFont and writing them back. Two case
 * tables drive most of it: well-formed files must decode to known glyphs and encode to the
 * identical bytes, and refused files must name their error and the offending number. Further tests
 * edit or build a font in memory before encoding it, and the last runs the round trip over the
 * installed fonts. The helpers hide that glyphs from 256 on live in a second image.
 */
#include "model/psf_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "support/console_fonts.h"
#include "support/psf_bytes.h"

namespace korvelin {
namespace {

using testsupport::DistinctGlyphs;
using testsupport::Psf1Bytes;
using testsupport::Psf2Bytes;
using testsupport::Psf2Layout;

// The span borrows the string's storage without copying, so the string has to outlive its use. A
// temporary passed straight into a call lasts until that full expression ends.
std::span<const std::uint8_t> AsBytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Turns encoder output into the type the byte builders return, so both compare directly; embedded
// zeros are kept.
std::string AsString(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// Glyph `code` of the decoded font: its first `rows` bytes, and whether every row below them
// is zero.
std::string GlyphOf(const ConsoleFont& font, int code, int rows) {
    // Codes from 256 on are found in the upper image, which must exist: code 300 is slot 44 there.
    // The same choice is made in RowsBelowAreZero.
    const FontImage& image = code < kGlyphCount ? font.glyphs : *font.extras.upperGlyphs;
    const GlyphSlot& slot = image[static_cast<std::size_t>(code % kGlyphCount)];
    return {slot.begin(), slot.begin() + rows};
}

// Looks at the part of the slot that GlyphOf leaves out. At height 14 these are rows 14 to 31,
// which decoding must leave blank so that stale pixels cannot appear if the font later grows.
bool RowsBelowAreZero(const ConsoleFont& font, int code) {
    const FontImage& image = code < kGlyphCount ? font.glyphs : *font.extras.upperGlyphs;
    const GlyphSlot& slot = image[static_cast<std::size_t>(code % kGlyphCount)];
    return std::all_of(slot.begin() + font.height, slot.end(),
                       [](std::uint8_t b) { return b == 0; });
}

// A complete file and what decoding must report about it. The name becomes part of the test name,
// so it may contain only letters, digits and underscores.
struct WellFormedCase {
    std::string name;
    std::string bytes;
    int glyphCount;
    int height;
    bool table;  // the header announces a Unicode table
};

std::ostream& operator<<(std::ostream& out, const WellFormedCase& c) {
    return out << c.name;
}

// A table of two glyphs' worth and more: what follows the glyphs is kept whole either way.
const std::string kPsf1Table = std::string("\x41\x00\xFF\xFF\x42\x00\xFE\xFF\x43\x00\xFF\xFF", 12);
// The literal is split because a hex escape swallows all hex digits that follow: "\xFFB" would be
// read as one oversized escape. The pieces are joined only after the escapes have been read.
const std::string kPsf2Table =
    "A\xFF"
    "B\xFE"
    "C\xCC\x81\xFF";

// Covers both versions, 256 and 512 glyphs, and files with and without a table. In PSF1 the mode
// bits 0x02 and 0x06 both announce a table, the second one with sequences. A header tail or
// unannounced bytes after the glyphs have no expectation of their own; they are covered by
// comparing the encoded file with the input.
std::vector<WellFormedCase> WellFormedCases() {
    return {
        {"Psf1Plain", Psf1Bytes(DistinctGlyphs(256, 14), 256, 14), 256, 14, false},
        {"Psf1With512AndTable", Psf1Bytes(DistinctGlyphs(512, 8), 512, 8, 0x02, kPsf1Table), 512, 8,
         true},
        {"Psf1WithSequences", Psf1Bytes(DistinctGlyphs(256, 16), 256, 16, 0x06, kPsf1Table), 256,
         16, true},
        {"Psf1Height4", Psf1Bytes(DistinctGlyphs(256, 4), 256, 4), 256, 4, false},
        {"Psf2Plain", Psf2Bytes(DistinctGlyphs(256, 16), {}), 256, 16, false},
        {"Psf2WithHeaderTailAndTable",
         Psf2Bytes(DistinctGlyphs(512, 12), {512, 12, 8, 0x01, "tail", 0}, kPsf2Table), 512, 12,
         true},
        // Bytes after the glyphs that no flag announces are kept too.
        {"Psf2WithUnannouncedTail", Psf2Bytes(DistinctGlyphs(256, 6), {256, 6}, "junk"), 256, 6,
         false},
    };
}

class PsfWellFormedTest : public testing::TestWithParam<WellFormedCase> {};

// Decodes once, checks the header values, then each glyph, and finally encodes the same font. The
// last step covers what the earlier ones do not look at, such as the contents of the table.
TEST_P(PsfWellFormedTest, DecodesEveryGlyphAndEncodesTheSameBytes) {
    const WellFormedCase& c = GetParam();
    const PsfDecoded decoded = DecodePsf(AsBytes(c.bytes));
    // Must stop here on failure, since the next line dereferences the font. The error code is
    // printed as a number.
    ASSERT_TRUE(decoded.font) << static_cast<int>(decoded.error);
    const ConsoleFont& font = *decoded.font;
    EXPECT_EQ(font.height, c.height);
    EXPECT_EQ(font.GlyphCount(), c.glyphCount);
    EXPECT_EQ(font.HasUnicodeTable(), c.table);
    // Generates the same glyph data that went into the file. One row is one byte, so glyph 3 at
    // height 14 occupies bytes 42 to 55.
    const std::string glyphs = DistinctGlyphs(c.glyphCount, c.height);
    for (int code = 0; code < c.glyphCount; ++code) {
        ASSERT_EQ(GlyphOf(font, code, c.height),
                  glyphs.substr(static_cast<std::size_t>(code * c.height),
                                static_cast<std::size_t>(c.height)))
            << "glyph " << code;
        ASSERT_TRUE(RowsBelowAreZero(font, code)) << "glyph " << code;
    }
    EXPECT_EQ(AsString(EncodePsf(font)), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Files, PsfWellFormedTest, testing::ValuesIn(WellFormedCases()),
                         [](const testing::TestParamInfo<WellFormedCase>& info) {
                             return info.param.name;
                         });

// A file that must be rejected, with the exact reason. The value is the number from the header
// that was refused, and 0 for errors that have none to report.
struct RefusedCase {
    std::string name;
    std::string bytes;
    PsfError error;
    std::uint64_t value;
};

std::ostream& operator<<(std::ostream& out, const RefusedCase& c) {
    return out << c.name;
}

std::vector<RefusedCase> RefusedCases() {
    const std::string psf2 = Psf2Bytes(DistinctGlyphs(256, 16), {});
    // Byte 8 is the lowest byte of the little-endian header size field; 31 is one less than the
    // fixed PSF2 header.
    std::string shortHeaderSize = psf2;
    shortHeaderSize[8] = 31;
    // Bytes 16 to 19 hold the glyph count. At 16 bytes a glyph, 0xFFFFFFFF glyphs need more than
    // 32 bits can express, so a product that wrapped could look small. The expected error is
    // missing glyph data, not an unsupported count.
    std::string hugeCount = psf2;
    hugeCount.replace(16, 4, "\xFF\xFF\xFF\xFF");
    // Files with an unsupported shape carry all of their glyph data, so the shape is the only
    // thing left to refuse. Width 9 needs two bytes a row, hence 32 bytes for 16 rows. The
    // truncated cases are cut just inside the part they name: a 16-row PSF1 font of 256 glyphs is
    // 4 + 4096 bytes long and is cut to 4000.
    return {
        {"Empty", "", PsfError::WrongMagic, 0},
        {"RawBytes", std::string(4096, 'x'), PsfError::WrongMagic, 0},
        {"Psf1HeaderCut", std::string("\x36\x04\x00", 3), PsfError::TruncatedHeader, 0},
        {"Psf2HeaderCut", psf2.substr(0, 31), PsfError::TruncatedHeader, 0},
        {"Psf2HeaderSizeBelow32", shortHeaderSize, PsfError::TruncatedHeader, 0},
        {"Psf2HeaderSizePastTheEnd",
         Psf2Bytes("", {256, 16, 8, 0, std::string(100, 'h'), 0}).substr(0, 100),
         PsfError::TruncatedHeader, 0},
        {"Psf2GlyphSizeWrong", Psf2Bytes(DistinctGlyphs(256, 16), {256, 16, 8, 0, "", 15}),
         PsfError::BadGlyphSize, 15},
        {"Psf1GlyphsCut", Psf1Bytes(DistinctGlyphs(256, 16), 256, 16).substr(0, 4000),
         PsfError::TruncatedGlyphs, 0},
        {"Psf1UpperHalfMissing", Psf1Bytes(DistinctGlyphs(256, 16), 512, 16),
         PsfError::TruncatedGlyphs, 0},
        {"Psf2CountBeyondTheFile", hugeCount, PsfError::TruncatedGlyphs, 0},
        {"Width9", Psf2Bytes(DistinctGlyphs(256, 32), {256, 16, 9}), PsfError::UnsupportedWidth, 9},
        {"Width16", Psf2Bytes(DistinctGlyphs(256, 32), {256, 16, 16}), PsfError::UnsupportedWidth,
         16},
        {"Height32", Psf1Bytes(DistinctGlyphs(256, 32), 256, 32), PsfError::UnsupportedHeight, 32},
        {"Height17", Psf2Bytes(DistinctGlyphs(256, 17), {256, 17}), PsfError::UnsupportedHeight,
         17},
        {"Height3", Psf1Bytes(DistinctGlyphs(256, 3), 256, 3), PsfError::UnsupportedHeight, 3},
        {"Height0", Psf1Bytes("", 256, 0), PsfError::UnsupportedHeight, 0},
        {"Count128", Psf2Bytes(DistinctGlyphs(128, 16), {128, 16}), PsfError::UnsupportedGlyphCount,
         128},
        {"Count1024", Psf2Bytes(DistinctGlyphs(1024, 8), {1024, 8}),
         PsfError::UnsupportedGlyphCount, 1024},
    };
}

class PsfRefusedTest : public testing::TestWithParam<RefusedCase> {};

// Checks the missing font, the error and the value separately, so a failure shows which of them is
// wrong.
TEST_P(PsfRefusedTest, SaysWhy) {
    const RefusedCase& c = GetParam();
    const PsfDecoded decoded = DecodePsf(AsBytes(c.bytes));
    EXPECT_FALSE(decoded.font);
    EXPECT_EQ(decoded.error, c.error);
    EXPECT_EQ(decoded.refusedValue, c.value);
}

INSTANTIATE_TEST_SUITE_P(Files, PsfRefusedTest, testing::ValuesIn(RefusedCases()),
                         [](const testing::TestParamInfo<RefusedCase>& info) {
                             return info.param.name;
                         });

// The two lists split the errors into fonts that are intact but of another shape and everything
// else, including None. An error added later needs a place in one of them.
TEST(PsfFontTest, OnlyCompleteFontsOfAnotherShapeCountAsUnsupported) {
    for (const PsfError error : {PsfError::UnsupportedWidth, PsfError::UnsupportedHeight,
                                 PsfError::UnsupportedGlyphCount}) {
        EXPECT_TRUE(IsUnsupportedPsf(error));
    }
    for (const PsfError error : {PsfError::None, PsfError::WrongMagic, PsfError::TruncatedHeader,
                                 PsfError::BadGlyphSize, PsfError::TruncatedGlyphs}) {
        EXPECT_FALSE(IsUnsupportedPsf(error));
    }
}

// A font that never was a PSF file gets a plain PSF2 header of 256 glyphs.
TEST(PsfFontTest, ANewFontIsWrittenAsPsf2) {
    ConsoleFont font;
    font.height = 10;
    const std::string glyphs = DistinctGlyphs(256, 10);
    for (std::size_t code = 0; code < 256; ++code) {
        // Fills only the ten rows in use: glyph 2 comes from bytes 20 to 29. The encoder must
        // write those ten and nothing from the rest of the 32-byte slot.
        std::copy_n(glyphs.begin() + static_cast<std::ptrdiff_t>(code * 10), 10,
                    font.glyphs[code].begin());
    }
    EXPECT_EQ(AsString(EncodePsf(font)), Psf2Bytes(glyphs, {256, 10}));
}

// The PSF1 mode byte's 512-glyph bit follows the glyphs the font has; its other bits stay.
TEST(PsfFontTest, Psf1ModeFollowsTheGlyphCount) {
    PsfDecoded decoded =
        DecodePsf(AsBytes(Psf1Bytes(DistinctGlyphs(512, 8), 512, 8, 0x02, kPsf1Table)));
    ASSERT_TRUE(decoded.font);
    // Dropping the upper image is all it takes to turn this into a 256-glyph font; the mode read
    // from the file is not touched here.
    decoded.font->extras.upperGlyphs.reset();
    const std::vector<std::uint8_t> bytes = EncodePsf(*decoded.font);
    ASSERT_GE(bytes.size(), 4u);
    // Byte 2 of a PSF1 header is the mode. It was 0x03 in the file, and only the 512-glyph bit may
    // go.
    EXPECT_EQ(bytes[2], 0x02);
    // The size is 4 + 2048 + 12 = 2064 bytes, so the table is still written whole although half
    // the glyphs are gone.
    EXPECT_EQ(bytes.size(), 4 + 256 * 8 + kPsf1Table.size());
}

// Every console font of the installed packages that the editor takes reads as its own header
// says and gives back its very bytes.
TEST(PsfFontTest, EveryInstalledConsoleFontGivesBackItsBytes) {
    const auto& fonts = testsupport::EditableConsoleFonts();
    // With no fonts the loop below would pass without checking anything.
    ASSERT_FALSE(fonts.empty()) << "no console fonts installed: run make test, which installs "
                                   "console-data and kbd";
    for (const testsupport::ConsoleFontFile& file : fonts) {
        SCOPED_TRACE(file.path.string());
        const PsfDecoded decoded = DecodePsf(AsBytes(file.psf));
        ASSERT_TRUE(decoded.font) << static_cast<int>(decoded.error);
        EXPECT_EQ(decoded.font->height, file.height);
        EXPECT_EQ(decoded.font->GlyphCount(), file.glyphCount);
        // Code 65 lies in the lower image. The last glyph also reaches the upper one when the font
        // has 512 glyphs, and it shows an offset error that grows along the file.
        EXPECT_EQ(GlyphOf(*decoded.font, 65, file.height), file.Glyph(65, file.height));
        EXPECT_EQ(GlyphOf(*decoded.font, file.glyphCount - 1, file.height),
                  file.Glyph(file.glyphCount - 1, file.height));
        // Uses == inside EXPECT_TRUE so that a mismatch does not print two whole font files.
        EXPECT_TRUE(AsString(EncodePsf(*decoded.font)) == file.psf);
    }
}

}  // namespace
}  // namespace korvelin
