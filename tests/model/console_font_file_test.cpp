/*
 * Tests loading and saving fonts as raw glyphs, PSF1 or PSF2, the last two also in gzip. The
 * fixture gives each test an emulated DOS over its own temporary folder, and files pass through
 * that folder in both directions. Loading is driven by a table in which contents, not names,
 * decide the format; saving is checked by comparing bytes with files built by the test helpers,
 * and the format chosen from a name is tested on its own.
 */
#include "model/console_font_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "model/font_file.h"
#include "model/font_format.h"
#include "model/gzip_bytes.h"
#include "platform/dos/dos.h"
#include "support/psf_bytes.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

using testsupport::DistinctGlyphs;
using testsupport::Psf1Bytes;
using testsupport::Psf2Bytes;
using testsupport::Psf2Layout;
using testsupport::TempDir;

std::string Gzipped(const std::string& bytes) {
    // The compressor takes unsigned bytes, so the string's characters are viewed as such without a
    // copy.
    const std::vector<std::uint8_t> packed =
        GzipBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    return {packed.begin(), packed.end()};
}

std::string Unpacked(const std::string& bytes) {
    const Gunzipped unpacked = GunzipBytes(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 1 << 20);
    // Failed unpacking yields an empty string, which cannot equal a real font, so the comparison
    // in the calling test fails.
    return unpacked.bytes ? std::string(unpacked.bytes->begin(), unpacked.bytes->end()) : "";
}

// The first 256 glyphs of `glyphs` (`height` bytes each) as the image holds them.
FontImage ImageOf(const std::string& glyphs, int height) {
    FontImage image;
    for (std::size_t code = 0; code < kGlyphCount; ++code) {
        for (std::size_t row = 0; row < static_cast<std::size_t>(height); ++row) {
            // Glyphs lie one after another, one byte a row: with 14 lines, row 2 of code 65 is
            // byte 912. `glyphs` must hold at least 256 glyphs; later ones are ignored.
            image[code][row] = static_cast<std::uint8_t>(glyphs[code * height + row]);
        }
    }
    return image;
}

constexpr FontFileFormat kRaw{FontFormat::Raw, false};
constexpr FontFileFormat kPsf1{FontFormat::Psf1, false};
constexpr FontFileFormat kPsf2{FontFormat::Psf2, false};
constexpr FontFileFormat kGzippedPsf1{FontFormat::Psf1, true};
constexpr FontFileFormat kGzippedPsf2{FontFormat::Psf2, true};
constexpr FontFileFormat kGzippedRaw{FontFormat::Raw, true};

class ConsoleFontFileTest : public testing::Test {
  protected:
    // The order of these members matters: `dos` is built from the folder's path and `output`, so
    // both must exist before it and outlive it.
    TempDir dir;
    std::ostringstream output;
    dos::Dos dos{dir.Path(), {}, output};
};

struct LoadCase {
    std::string name;
    std::string bytes;
    // When false, the fields after it are not looked at.
    bool loads;
    FontFileFormat format;
    int height;
    std::string glyphs;  // what the first 256 glyphs hold, `height` bytes each
    bool upperHalf;
};

std::ostream& operator<<(std::ostream& out, const LoadCase& c) {
    return out << c.name;
}

// The table of a PSF1 font of 256 8-line glyphs, long enough to make the file 2304 bytes: the
// size of a raw 9-line font.
const std::string kRawSizedTable(2304 - 4 - 256 * 8, '\xFF');

std::vector<LoadCase> LoadCases() {
    const std::string g14 = DistinctGlyphs(256, 14);
    const std::string g16x512 = DistinctGlyphs(512, 16);
    const std::string g8 = DistinctGlyphs(256, 8);
    const std::string raw16 = DistinctGlyphs(256, 16);
    // A raw font whose first bytes spell PSF1, 256 glyphs of 15 lines, and 252 bytes after them
    // that no mode bit announces.
    std::string rawWithPsfBytes = raw16;
    // Read as PSF1, the header and glyphs would end at 4 + 256 * 15 = 3844, leaving 252 of the
    // 4096 bytes over. The explicit length 4 is needed because the zero byte would otherwise end
    // the string.
    rawWithPsfBytes.replace(0, 4, std::string("\x36\x04\x00\x0F", 4));
    // One that spells a PSF1 font of 2-line glyphs: complete, of a shape never taken.
    std::string rawWithShortPsf = DistinctGlyphs(256, 4);
    // Here the PSF1 reading would end at 4 + 512 = 516 of 1024 bytes; as raw data the size gives 4
    // lines.
    rawWithShortPsf.replace(0, 4, std::string("\x36\x04\x00\x02", 4));
    // Nine dots need two bytes a row, so 16 lines take 32 bytes a glyph.
    const std::string width9 = Psf2Bytes(DistinctGlyphs(256, 32), {256, 16, 9});
    // Some cases turn on size. A PSF1 file of 4 + 2048 + 252 = 2304 bytes is also 256 * 9, yet its
    // header must win. The truncated one keeps 3000 of 3588 bytes, and 4100 bytes of filler are no
    // multiple of 256.
    return {
        {"Raw", raw16, true, kRaw, 16, raw16, false},
        {"Psf1", Psf1Bytes(g14, 256, 14), true, kPsf1, 14, g14, false},
        {"Psf1In512GzipWithTable", Gzipped(Psf1Bytes(g16x512, 512, 16, 0x02, "\xFF\xFF")), true,
         kGzippedPsf1, 16, g16x512.substr(0, 4096), true},
        {"Psf2", Psf2Bytes(g8, {256, 8}), true, kPsf2, 8, g8, false},
        {"Psf2InGzip", Gzipped(Psf2Bytes(g14, {256, 14})), true, kGzippedPsf2, 14, g14, false},
        {"Psf1OfARawSizeWithItsTable", Psf1Bytes(g8, 256, 8, 0x02, kRawSizedTable), true, kPsf1, 8,
         g8, false},
        {"RawSpellingPsfWithUnannouncedBytes", rawWithPsfBytes, true, kRaw, 16, rawWithPsfBytes,
         false},
        {"RawSpellingAShortPsf", rawWithShortPsf, true, kRaw, 4, rawWithShortPsf, false},
        {"Width9", width9, false, {}, 0, {}, false},
        {"Width9InGzip", Gzipped(width9), false, {}, 0, {}, false},
        {"Height19", Gzipped(Psf1Bytes(DistinctGlyphs(256, 19), 256, 19)), false, {}, 0, {}, false},
        {"Height32", Psf1Bytes(DistinctGlyphs(256, 32), 256, 32), false, {}, 0, {}, false},
        {"TruncatedPsf", Psf1Bytes(g14, 256, 14).substr(0, 3000), false, {}, 0, {}, false},
        {"GzipCutShort", Gzipped(Psf1Bytes(g14, 256, 14)).substr(0, 200), false, {}, 0, {}, false},
        {"GzipOfARawFont", Gzipped(raw16), true, kGzippedRaw, 16, raw16, false},
        {"NeitherRawNorPsf", std::string(4100, 'x'), false, {}, 0, {}, false},
    };
}

// ConsoleFontFileTest already derives from testing::Test, so only the parameter interface is
// added; TestWithParam would bring in a second Test base.
class ConsoleFontLoadTest : public ConsoleFontFileTest,
                            public testing::WithParamInterface<LoadCase> {};

TEST_P(ConsoleFontLoadTest, TakesWhatTheFileIs) {
    const LoadCase& c = GetParam();
    dir.WriteFile("FONT.DAT", c.bytes);
    // The quick check and the real load must agree on every case.
    EXPECT_EQ(CanLoadFontFile(dos, "FONT.DAT"), c.loads);
    const FontResult<FontFileContents> font = LoadFontFile(dos, "FONT.DAT");
    ASSERT_EQ(font.Ok(), c.loads);
    // A refused font has no contents to look into.
    if (!c.loads) {
        return;
    }
    EXPECT_EQ(font->format, c.format);
    EXPECT_EQ(font->height, c.height);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing the binary data.
    EXPECT_TRUE(font->image == ImageOf(c.glyphs, c.height));
    EXPECT_EQ(font->consoleExtras.has_value(), c.format.kind != FontFormat::Raw);
    // The first operand guards the access: a raw font has no extras and counts as having no upper
    // half.
    EXPECT_EQ(font->consoleExtras && font->consoleExtras->upperGlyphs, c.upperHalf);
}

INSTANTIATE_TEST_SUITE_P(Files, ConsoleFontLoadTest, testing::ValuesIn(LoadCases()),
                         [](const testing::TestParamInfo<LoadCase>& info) {
                             return info.param.name;
                         });

// A font saved as it was loaded gives back the file's bytes, after unpacking for gzip.
TEST_F(ConsoleFontFileTest, SavesALoadedConsoleFontAsItCame) {
    // The table has 512 entries, each closed by FF: the first glyph stands for A, the other 511
    // for nothing. Losing the table, the upper 256 glyphs or the extra "tail" bytes would show in
    // the comparison.
    const std::string psf = Psf2Bytes(DistinctGlyphs(512, 12), {512, 12, 8, 0x01, "tail"},
                                      "A\xFF" + std::string(511, '\xFF'));
    for (const bool gzipped : {false, true}) {
        SCOPED_TRACE(gzipped ? "gzip" : "plain");
        dir.WriteFile("IN.PSF", gzipped ? Gzipped(psf) : psf);
        const FontResult<FontFileContents> font = LoadFontFile(dos, "IN.PSF");
        ASSERT_TRUE(font);
        ASSERT_TRUE(SaveFontFile(dos, "OUT.PSF", *font));
        const std::string saved = dir.ReadFile("out.psf");
        EXPECT_TRUE((gzipped ? Unpacked(saved) : saved) == psf);
    }
}

// A font that came with no PSF header gets a plain PSF2 one; raw is written as WriteFontFile
// writes it.
TEST_F(ConsoleFontFileTest, SavesAFontWithoutExtrasInTheFormatAsked) {
    const std::string glyphs = DistinctGlyphs(256, 10);
    const FontImage image = ImageOf(glyphs, 10);
    const std::string psf2 = Psf2Bytes(glyphs, {256, 10});
    ASSERT_TRUE(SaveFontFile(dos, "A.PSF", {image, 10, kPsf2, std::nullopt}));
    EXPECT_TRUE(dir.ReadFile("a.psf") == psf2);
    ASSERT_TRUE(SaveFontFile(dos, "B.GZ", {image, 10, kGzippedPsf2, std::nullopt}));
    EXPECT_TRUE(Unpacked(dir.ReadFile("b.gz")) == psf2);
    ASSERT_TRUE(SaveFontFile(dos, "C.FNT", {image, 10, kRaw, std::nullopt}));
    EXPECT_TRUE(dir.ReadFile("c.fnt") == glyphs);
    // Height 17 is refused on saving as well.
    EXPECT_FALSE(SaveFontFile(dos, "D.PSF", {image, 17, kPsf2, std::nullopt}));
}

// A failed write leaves the file that was there.
TEST_F(ConsoleFontFileTest, AFailedSaveLeavesTheOldFile) {
    dir.WriteFile("A.PSF", "old");
    dos.InjectFault({dos::Operation::Write, 1, 100});
    EXPECT_FALSE(SaveFontFile(
        dos, "A.PSF", {ImageOf(DistinctGlyphs(256, 16), 16), 16, kGzippedPsf2, std::nullopt}));
    EXPECT_EQ(dir.ReadFile("A.PSF"), "old");
}

// The extension chooses the format; PSF keeps the version of the console font the working font
// came from.
TEST(SaveFormatForNameTest, TheExtensionChoosesTheFormat) {
    const std::optional<ConsoleFontExtras> none;
    std::optional<ConsoleFontExtras> psf1 = ConsoleFontExtras{};
    psf1->version = PsfVersion::Psf1;
    // Only an extension of the last path part counts, in either case: "PSF" alone and
    // "C:\A.PSF\NEW" are raw. GZ means gzipped PSF, and extras matter for PSF and GZ only.
    const struct {
        const char* name;
        // A reference, so `none` and `psf1` must outlive the table.
        const std::optional<ConsoleFontExtras>& extras;
        FontFileFormat format;
    } cases[] = {
        {"NEW.PSF", none, kPsf2},
        {"NEW.PSF", psf1, kPsf1},
        {"C:\\FONTS\\NEW.psf", none, kPsf2},
        {"LA1234~1.GZ", none, kGzippedPsf2},
        {"LA1234~1.GZ", psf1, kGzippedPsf1},
        {"NEW.BDF", psf1, {FontFormat::Bdf, false}},
        {"NEW.png", none, {FontFormat::PngSheet, false}},
        {"NEW.FNT", psf1, kRaw},
        {"NEW.F14", none, kRaw},
        {"PSF", none, kRaw},
        {"C:\\PSF\\NEW", none, kRaw},
        {"C:\\A.PSF\\NEW", none, kRaw},
        {"NEW.PS", none, kRaw},
    };
    for (const auto& c : cases) {
        const FontFileFormat format = SaveFormatForName(c.name, c.extras);
        EXPECT_TRUE(format == c.format) << c.name;
    }
}

}  // namespace
}  // namespace korvelin
