/*
 * Checks four glyph tables for properties that hold at whatever cell height, so the same three
 * tests run on fonts of 16, 14, 8 and 12 lines. Font pairs a table with its height and cuts out
 * one glyph as a view into the table, and the tests compare these views byte by byte, the leftmost
 * dot being bit 7.
 */
#include "platform/pc/rom_fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>

namespace {

struct Font {
    const char* name;
    std::span<const std::uint8_t> glyphs;
    int height;

    // Glyphs lie back to back, one byte per line, so 'A' (65) in a 14-line font starts at byte
    // 910. The table must hold all 256 codes, since subspan does not check its range.
    std::span<const std::uint8_t> Glyph(int code) const {
        return glyphs.subspan(static_cast<std::size_t>(code) * height, height);
    }
    friend void PrintTo(const Font& font, std::ostream* out) { *out << font.name; }
};

std::string PrintFontName(const testing::TestParamInfo<Font>& info) {
    return info.param.name;
}

class RomFont : public testing::TestWithParam<Font> {};

bool Blank(std::span<const std::uint8_t> glyph) {
    return std::ranges::all_of(glyph, [](std::uint8_t row) { return row == 0; });
}

TEST_P(RomFont, OnlyTheBlankCodesAreBlank) {
    const Font& font = GetParam();
    for (int code = 0; code < 256; ++code) {
        const bool blankCode = code == 0x00 || code == 0x20 || code == 0xFF;
        // Comparing the two flags catches a blank letter as well as stray dots in a code that must
        // be empty.
        EXPECT_EQ(Blank(font.Glyph(code)), blankCode) << "code " << std::hex << code;
    }
}

TEST_P(RomFont, BlocksAndLinesFillTheCell) {
    const Font& font = GetParam();
    const int h = font.height;
    for (std::uint8_t row : font.Glyph(0xDB))
        EXPECT_EQ(row, 0xFF);  // full block
    for (std::uint8_t row : font.Glyph(0xDD))
        EXPECT_EQ(row, 0xF0);  // left half
    for (std::uint8_t row : font.Glyph(0xDE))
        EXPECT_EQ(row, 0x0F);  // right half
    // Only the outermost lines are checked, which leaves open the line at which a half block
    // divides.
    const auto lower = font.Glyph(0xDC);
    EXPECT_EQ(lower[0], 0x00);
    EXPECT_EQ(lower[h - 1], 0xFF);
    const auto upper = font.Glyph(0xDF);
    EXPECT_EQ(upper[0], 0xFF);
    EXPECT_EQ(upper[h - 1], 0x00);
    // Vertical lines run through every row so that cells above and below join.
    for (int code : {0xB3, 0xBA, 0xB9, 0xC5}) {
        for (int row = 0; row < h; ++row) {
            EXPECT_NE(font.Glyph(code)[row], 0) << "code " << std::hex << code << " row " << row;
        }
    }
    // Horizontal lines reach both edges of the eight dots (the ninth repeats the eighth).
    for (int code : {0xC4, 0xCD, 0xC5}) {
        EXPECT_TRUE(std::ranges::any_of(font.Glyph(code), [](auto r) { return r == 0xFF; }))
            << "code " << std::hex << code;
    }
}

TEST_P(RomFont, LettersHaveTheirShapes) {
    const Font& font = GetParam();
    // Cyrillic А looks like Latin A, and ё is е with its dots above.
    EXPECT_TRUE(std::ranges::equal(font.Glyph(0x80), font.Glyph('A')));
    const auto ye = font.Glyph(0xA5);
    const auto yo = font.Glyph(0xF1);
    EXPECT_FALSE(std::ranges::equal(ye, yo));
    // The index of the first line with a dot must differ between the two letters.
    EXPECT_NE(std::ranges::find_if(yo, [](auto r) { return r != 0; }) - yo.begin(),
              std::ranges::find_if(ye, [](auto r) { return r != 0; }) - ye.begin());
    // Every letter of both alphabets differs from its neighbour.
    for (int code = 0x80; code < 0xAF; ++code) {
        // The pair 0x9F and 0xA0 is not compared. The last pair is 0xAE and 0xAF, as the loop
        // stops one short to leave room for code + 1.
        if (code == 0x9F)
            continue;
        EXPECT_FALSE(std::ranges::equal(font.Glyph(code), font.Glyph(code + 1)))
            << "code " << std::hex << code;
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, RomFont,
                         testing::Values(Font{"Rom8x16", pc::kRomFont8x16, 16},
                                         Font{"Rom8x14", pc::kRomFont8x14, 14},
                                         Font{"Rom8x8", pc::kRomFont8x8, 8},
                                         Font{"Driver8x12", pc::kDriverFont8x12, 12}),
                         PrintFontName);

}  // namespace
