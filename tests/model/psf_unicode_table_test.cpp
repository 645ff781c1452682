/*
 * Checks the Unicode tables that follow the glyphs in PSF fonts, in the 16-bit form of PSF1 and
 * the UTF-8 form of PSF2. One sample table and its two encodings serve as reference for reading
 * and writing. Two readers are compared: DecodeUnicodeTable accepts a table whole or not at all,
 * while ReadUnicodeTable keeps what it can and counts oddities. Both need the glyph count from the
 * caller, because the table itself does not state it.
 */
#include "model/psf_unicode_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace korvelin {
namespace {

// Only a view: the string must stay alive while the span is in use.
std::span<const std::uint8_t> AsBytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string AsString(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// Three glyphs: 'A' alone; 'B', U+00E9 and the sequence e + combining acute; nothing.
const UnicodeTable kTable = {
    {{U'A'}, {}},
    {{U'B', U'\u00E9'}, {{U'e', U'\u0301'}}},
    {{}, {}},
};

// Units are little-endian, so U+00E9 is E9 00. FFFE starts a sequence and FFFF ends a glyph, even
// an empty one. The explicit length of 18 is needed because the literal contains zero bytes, at
// which the string would otherwise end.
const std::string kPsf1 = std::string(
    "\x41\x00\xFF\xFF"
    "\x42\x00\xE9\x00\xFE\xFF\x65\x00\x01\x03\xFF\xFF"
    "\xFF\xFF",
    18);
// FE and FF do not occur in UTF-8, so they can mark a sequence and the end of a glyph. The literal
// breaks before "e" because that letter would be taken as another hex digit of \xFE.
const std::string kPsf2 =
    "A\xFF"
    "B\xC3\xA9\xFE"
    "e\xCC\x81\xFF"
    "\xFF";

TEST(PsfUnicodeTableTest, ReadsAndWritesBothVersions) {
    for (const auto& [version, bytes] :
         {std::pair{PsfVersion::Psf1, kPsf1}, std::pair{PsfVersion::Psf2, kPsf2}}) {
        SCOPED_TRACE(static_cast<int>(version));
        const std::optional<UnicodeTable> table = DecodeUnicodeTable(version, AsBytes(bytes), 3);
        ASSERT_TRUE(table);
        EXPECT_EQ(*table, kTable);
        // Encodes the constant rather than the decoded table, so a reading error cannot hide a
        // writing error.
        const EncodedUnicodeTable encoded = EncodeUnicodeTable(version, kTable);
        EXPECT_EQ(AsString(encoded.bytes), bytes);
        EXPECT_TRUE(encoded.hasSequences);
        EXPECT_EQ(encoded.droppedCodePoints, 0);
    }
}

// Bytes after the last glyph's end are no part of the table.
TEST(PsfUnicodeTableTest, StopsAfterTheLastGlyph) {
    // The added FE and FF would be valid markers of a fourth glyph; the count of 3 is what ends
    // the reading.
    const std::optional<UnicodeTable> table =
        DecodeUnicodeTable(PsfVersion::Psf2, AsBytes(kPsf2 + "junk\xFE\xFF"), 3);
    ASSERT_TRUE(table);
    EXPECT_EQ(*table, kTable);
}

// PSF1 holds 16-bit units: a character above U+FFFF is left out, with any sequence holding it.
TEST(PsfUnicodeTableTest, Psf1LeavesOutCharactersAboveFFFF) {
    const UnicodeTable wide = {{{U'A', U'\U0001F600'}, {{U'x', U'\U0001F600'}, {U'y'}}}};
    const EncodedUnicodeTable encoded = EncodeUnicodeTable(PsfVersion::Psf1, wide);
    // U+1F600 is counted twice, once on its own and once inside the sequence. That sequence
    // disappears with its "x" as well, while the sequence holding "y" stays.
    EXPECT_EQ(encoded.droppedCodePoints, 2);
    EXPECT_EQ(AsString(encoded.bytes), std::string("\x41\x00\xFE\xFF\x79\x00\xFF\xFF", 8));
    // UTF-8 can hold the character, so the same table survives a round trip through PSF2
    // unchanged.
    const EncodedUnicodeTable utf8 = EncodeUnicodeTable(PsfVersion::Psf2, wide);
    EXPECT_EQ(utf8.droppedCodePoints, 0);
    const std::optional<UnicodeTable> back = DecodeUnicodeTable(PsfVersion::Psf2, utf8.bytes, 1);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, wide);
}

TEST(PsfUnicodeTableTest, RefusesATableCutShortOrBroken) {
    struct Case {
        const char* name;
        PsfVersion version;
        std::string bytes;
    };
    // Cutting to 16 bytes removes the last glyph's end mark, and cutting to 17 leaves half of it.
    // In the last three cases the end marks for three glyphs are all present, so only the
    // character can be the cause: a lone continuation byte, U+0001 spelt in two bytes, and F4 90
    // 80 80, which would be U+110000.
    const Case cases[] = {
        {"psf1 one glyph short", PsfVersion::Psf1, kPsf1.substr(0, 16)},
        {"psf1 half a unit", PsfVersion::Psf1, kPsf1.substr(0, 17)},
        {"psf2 one glyph short", PsfVersion::Psf2, kPsf2.substr(0, kPsf2.size() - 1)},
        {"psf2 character cut", PsfVersion::Psf2,
         "A\xFF"
         "B\xC3"},
        {"psf2 stray continuation byte", PsfVersion::Psf2, "\x80\xFF\xFF\xFF"},
        {"psf2 overlong form", PsfVersion::Psf2, "\xC0\x81\xFF\xFF\xFF"},
        {"psf2 beyond U+10FFFF", PsfVersion::Psf2, "\xF4\x90\x80\x80\xFF\xFF\xFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(DecodeUnicodeTable(c.version, AsBytes(c.bytes), 3));
    }
}

// A damaged table is read up to where it breaks, with one entry for every glyph all the same;
// what is odd about a valid one is counted.
TEST(PsfUnicodeTableTest, ReadsADamagedTableAsFarAsItIsValid) {
    // The input, followed by the findings expected from ReadUnicodeTable. Here glyphsRead counts
    // the glyphs whose end mark was reached.
    struct Case {
        const char* name;
        PsfVersion version;
        std::string bytes;
        int glyphsRead;
        bool broken;
        bool longer;
        int surrogates;
        int duplicates;
    };
    // Running out of bytes only lowers glyphsRead, while an invalid character also sets broken. A
    // single stray byte after a PSF1 table is no full unit and does not make it longer. ED A0 80
    // is the surrogate U+D800, which is counted but does not stop the reading. "A" on three
    // glyphs, twice on the second, counts as one duplicate.
    const Case cases[] = {
        {"whole", PsfVersion::Psf2, kPsf2, 3, false, false, 0, 0},
        {"psf2 one glyph short", PsfVersion::Psf2, kPsf2.substr(0, kPsf2.size() - 1), 2, false,
         false, 0, 0},
        {"psf1 half a unit", PsfVersion::Psf1, kPsf1.substr(0, 17), 2, false, false, 0, 0},
        {"psf2 beyond U+10FFFF", PsfVersion::Psf2, "A\xFF\xF4\x90\x80\x80\xFF\xFF", 1, true, false,
         0, 0},
        {"psf2 stray continuation byte", PsfVersion::Psf2, "A\xFF\x80\xFF\xFF", 1, true, false, 0,
         0},
        {"longer than the font", PsfVersion::Psf2, kPsf2 + "C\xFF", 3, false, true, 0, 0},
        {"psf1 longer than the font", PsfVersion::Psf1, kPsf1 + std::string("C\0", 2), 3, false,
         true, 0, 0},
        {"psf1 a stray byte after the end", PsfVersion::Psf1, kPsf1 + "C", 3, false, false, 0, 0},
        {"a surrogate in a sequence", PsfVersion::Psf2, "A\xFE\x41\xED\xA0\x80\xFF\xFF\xFF", 3,
         false, false, 1, 0},
        {"psf1 code point on three glyphs", PsfVersion::Psf1,
         std::string("A\0\xFF\xFF"
                     "A\0A\0\xFF\xFF"
                     "A\0\xFF\xFF",
                     14),
         3, false, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UnicodeTableReading reading = ReadUnicodeTable(c.version, AsBytes(c.bytes), 3);
        EXPECT_EQ(reading.table.size(), 3u);
        EXPECT_EQ(reading.glyphsRead, c.glyphsRead);
        EXPECT_EQ(reading.broken, c.broken);
        EXPECT_EQ(reading.longer, c.longer);
        EXPECT_EQ(reading.surrogates, c.surrogates);
        EXPECT_EQ(reading.duplicates, c.duplicates);
        // Each input gives its first glyph an "A" before any damage, so this shows that entries
        // read earlier survive the break.
        EXPECT_EQ(reading.table.front().codePoints.front(), U'A');
        // Ties the two readers together: Whole() must be true exactly when the strict one returns
        // a table.
        EXPECT_EQ(reading.Whole(), DecodeUnicodeTable(c.version, AsBytes(c.bytes), 3).has_value());
    }
}

// U+FFFD fits because it lies just below the two marker values, and U+10000 is the first character
// past 16 bits. Characters inside sequences count as well.
TEST(PsfUnicodeTableTest, TellsWhetherPsf1CanHoldATable) {
    EXPECT_TRUE(FitsPsf1(kTable));
    EXPECT_TRUE(FitsPsf1({{{U'\uFFFD'}, {}}}));
    EXPECT_FALSE(FitsPsf1({{{}, {{U'a', U'\U0001F600'}}}}));
    EXPECT_FALSE(FitsPsf1({{{U'\U00010000'}, {}}}));
}

}  // namespace
}  // namespace korvelin
