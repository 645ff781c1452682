/*
 * Checks the bitmaps of the interface characters against rows written as hex text. HexBytes turns
 * each text into numbers, which are then compared one at a time with the flat glyph table. The
 * list must have as many glyphs as the table, in the same order without gaps, because the position
 * in the list is also the position in the table.
 */
#include "video/interface_glyphs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "hex_bytes.h"

namespace korvelin {
namespace {

// Codes 181 to 223 make 43 glyphs. The ones checked with ASSERT are conditions for the reads that
// follow them; the row comparisons use EXPECT, so one run reports each wrong row.
TEST(InterfaceGlyphs, HoldTheRowsOfEveryCharacterFrom181To223) {
    struct Glyph {
        int code;
        // One byte for each line from the top, the highest bit being the leftmost dot. In
        // character 206 the lines FE FE 7C 7C 38 38 10 narrow from seven dots to one, a wedge
        // pointing down, and the closing FF is a full line at the bottom.
        std::string rows;
    };
    // clang-format off
    const Glyph expected[] = {
        {181, "FF FF FF FF FF FF FF 00 00 00 00 00 00 00 00 00"},
        {182, "00 42 00 00 00 42 00 00 00 00 00 00 00 00 00 00"},
        {183, "00 42 00 00 00 42 00 00 00 42 00 00 00 42 00 00"},
        {184, "FF FF FF FF FF FF FF 00 00 42 00 00 00 42 00 00"},
        {185, "00 42 00 00 00 42 00 00 FF FF FF FF FF FF FF 00"},
        {186, "00 00 00 00 E7 81 81 81 81 81 E7 00 00 00 00 00"},
        {187, "E7 81 81 81 81 81 E7 00 E7 81 81 81 81 81 E7 00"},
        {188, "00 00 00 08 00 00 00 00 00 00 00 08 00 00 00 00"},
        {189, "FF FF FF FF FF FF FF 00 00 00 00 00 00 00 00 00"},
        {190, "FF FF FF FF FF FF FF 00 FF FF FF FF FF FF FF 00"},
        {191, "FE FF FF FF FF FF FF FF FF FF FF FF FF FF FE 00"},
        {192, "01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01"},
        {193, "C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 C0"},
        {194, "FF 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {195, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 FF"},
        {196, "FF C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 C0"},
        {197, "FF 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01"},
        {198, "C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 C0 FF"},
        {199, "01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 FF"},
        {200, "01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {201, "C0 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {202, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01"},
        {203, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 C0"},
        {204, "01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 FF"},
        {205, "C0 00 00 00 00 00 00 00 00 00 00 00 00 00 00 FF"},
        {206, "00 00 00 00 00 00 FE FE 7C 7C 38 38 10 00 00 FF"},
        {207, "00 00 00 00 00 00 10 38 38 7C 7C FE FE 00 00 FF"},
        {208, "FF 00 00 00 00 00 00 00 00 00 00 00 00 00 00 FF"},
        {209, "7F FF FF FF FF FF FF FF FF FF FF FF FF FF 7F 00"},
        {210, "01 01 01 01 01 01 01 00 00 00 00 00 00 00 00 00"},
        {211, "C0 C0 C0 C0 C0 C0 C0 00 00 00 00 00 00 00 00 00"},
        {212, "00 00 00 00 00 00 00 00 00 01 01 01 01 01 01 01"},
        {213, "00 00 00 00 00 00 00 00 00 C0 C0 C0 C0 C0 C0 C0"},
        {214, "00 00 00 00 00 00 FF 00 00 00 00 00 00 00 00 00"},
        {215, "00 00 00 00 00 00 00 00 00 FF 00 00 00 00 00 00"},
        {216, "FF 80 BF 80 BF 80 BF 80 BF 80 BF 80 FF 10 1F 00"},
        {217, "F0 10 DE 12 D2 12 D2 12 D2 12 12 12 F2 02 FE 00"},
        {218, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {219, "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF"},
        {220, "00 00 00 00 00 00 00 00 FF FF FF FF FF FF FF FF"},
        {221, "F0 F0 F0 F0 F0 F0 F0 F0 F0 F0 F0 F0 F0 F0 F0 F0"},
        {222, "0F 0F 0F 0F 0F 0F 0F 0F 0F 0F 0F 0F 0F 0F 0F 0F"},
        {223, "FF FF FF FF FF FF FF FF 00 00 00 00 00 00 00 00"},
    };
    // clang-format on
    ASSERT_EQ(std::size(expected), std::size_t{kInterfaceGlyphCount});
    for (int i = 0; i < kInterfaceGlyphCount; ++i) {
        const Glyph& glyph = expected[i];
        SCOPED_TRACE("character " + std::to_string(glyph.code));
        // Some glyphs have equal rows, such as 181 and 189, so the rows alone would not reveal a
        // list out of order. The code ties each entry to its place: i = 2 must be 183.
        ASSERT_EQ(glyph.code, kFirstInterfaceGlyph + i);
        const std::vector<int> rows = HexBytes(glyph.rows);
        // HexBytes stops at the first text it cannot read as a number, so a mistyped row gives too
        // few values. Without this check the loop below would read past the end of `rows`.
        ASSERT_EQ(rows.size(), std::size_t{kInterfaceGlyphHeight});
        for (int row = 0; row < kInterfaceGlyphHeight; ++row) {
            // The glyphs follow each other without padding: row 5 of character 183 is element 2 *
            // 16 + 5 = 37 and must be 42h.
            EXPECT_EQ(kInterfaceGlyphs[i * kInterfaceGlyphHeight + row], rows[row])
                << "row " << row;
        }
    }
}

}  // namespace
}  // namespace korvelin
