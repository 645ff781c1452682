/*
 * Checks the edits of a table that gives each glyph its code points and sequences. A table is
 * built or changed as a plain UnicodeTable, then PutUnicodeTable encodes it into a font's
 * ConsoleFontExtras, and ReadFontUnicodeTable decodes it again for a glyph count the caller
 * supplies. The round trips through these two show that the bytes, the flags and the PSF version
 * agree.
 */
#include "model/unicode_table_edit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvelin {
namespace {

TEST(UnicodeTableEditTest, StartsATableWithPrintableAsciiOrEmpty) {
    const UnicodeTable ascii = StartingUnicodeTable(512, true);
    ASSERT_EQ(ascii.size(), 512u);
    for (std::size_t code = 0; code < ascii.size(); ++code) {
        const bool printable = code >= 32 && code <= 126;
        EXPECT_EQ(ascii[code],
                  (GlyphCharacters{printable ? std::vector<char32_t>{static_cast<char32_t>(code)}
                                             : std::vector<char32_t>{},
                                   {}}))
            << code;
    }
    EXPECT_EQ(StartingUnicodeTable(256, false), UnicodeTable(256));
}

TEST(UnicodeTableEditTest, MovesCodePointsAndSequencesHereOnlyWhenAsked) {
    const UnicodeTable start = {
        {{U'A', U'B'}, {}},
        {{U'C'}, {{U'A', U'\u030A'}}},
        {{}, {}},
    };
    // U'B' is given twice to show that storing drops the repeat: glyph 2 ends with B, C, D.
    const GlyphCharacters wanted{{U'B', U'C', U'B', U'D'}, {{U'A', U'\u030A'}}};
    // Glyph 0 holds B; glyph 1 holds both C and the sequence, yet is listed once.
    EXPECT_EQ(OtherGlyphsHolding(start, 2, wanted), (std::vector<int>{0, 1}));
    // The glyph asked about is left out, and glyph 1 does not count, since its A only begins a
    // sequence.
    EXPECT_EQ(OtherGlyphsHolding(start, 0, {{U'A'}, {}}), std::vector<int>{});

    UnicodeTable moved = start;
    SetGlyphCharacters(moved, 2, wanted, true);
    EXPECT_EQ(moved,
              (UnicodeTable{{{U'A'}, {}}, {{}, {}}, {{U'B', U'C', U'D'}, {{U'A', U'\u030A'}}}}));

    UnicodeTable shared = start;
    SetGlyphCharacters(shared, 2, wanted, false);
    EXPECT_EQ(shared[0], start[0]);
    EXPECT_EQ(shared[1], start[1]);
    EXPECT_EQ(shared[2], moved[2]);
}

TEST(UnicodeTableEditTest, PutsTheTableInTheExtrasVersionOrInPsf2) {
    const UnicodeTable narrow = {{{U'A'}, {{U'e', U'\u0301'}}}, {{}, {}}};
    const UnicodeTable wide = {{{U'\U0001F600'}, {}}, {{}, {}}};

    ConsoleFontExtras psf1;
    psf1.version = PsfVersion::Psf1;
    PutUnicodeTable(psf1, narrow);
    EXPECT_EQ(psf1.version, PsfVersion::Psf1);
    EXPECT_EQ(psf1.flags, kPsf1HasTable | kPsf1HasSequences);
    EXPECT_EQ(ReadFontUnicodeTable(psf1, 2).table, narrow);

    ConsoleFontExtras widened = psf1;
    widened.codePage = 866;
    // U+1F600 does not fit the 16-bit units of a PSF1 table, so the extras move to PSF2 and the
    // PSF1 flags give way to the PSF2 one.
    PutUnicodeTable(widened, wide);
    EXPECT_EQ(widened.version, PsfVersion::Psf2);
    EXPECT_EQ(widened.flags, kPsf2HasTable);
    EXPECT_EQ(widened.codePage, 866);
    EXPECT_EQ(ReadFontUnicodeTable(widened, 2).table, wide);

    ConsoleFontExtras psf2;
    psf2.psf2HeaderTail = {1, 2, 3};
    PutUnicodeTable(psf2, wide);
    EXPECT_EQ(psf2.psf2HeaderTail, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(ReadFontUnicodeTable(psf2, 2).table, wide);
}

TEST(UnicodeTableEditTest, SwapsTablesWithTheirHeadersAndKeepsTheGlyphs) {
    ConsoleFontExtras a;
    a.version = PsfVersion::Psf1;
    a.upperGlyphs.emplace();
    a.codePage = 850;
    PutUnicodeTable(a, StartingUnicodeTable(512, true));
    ConsoleFontExtras b;
    const ConsoleFontExtras aBefore = a;
    const ConsoleFontExtras bBefore = b;
    SwapUnicodeTables(a, b);
    // The upper glyphs and the code page stay with their own font; the version travels with the
    // table, whose bytes are encoded for it.
    EXPECT_TRUE(a.upperGlyphs);
    EXPECT_FALSE(b.upperGlyphs);
    EXPECT_EQ(a.codePage, 850);
    EXPECT_FALSE(a.AnnouncesUnicodeTable());
    EXPECT_EQ(b.version, PsfVersion::Psf1);
    EXPECT_EQ(b.unicodeTable, aBefore.unicodeTable);
    SwapUnicodeTables(a, b);
    EXPECT_EQ(a, aBefore);
    EXPECT_EQ(b, bBefore);
}

TEST(UnicodeTableEditTest, ReadsNothingFromExtrasWithoutATable) {
    ConsoleFontExtras extras;
    // Table bytes alone do not count: with no flag announcing them, they are neither decoded nor
    // reported as a flaw.
    extras.unicodeTable = {'A', 0xFF};
    const UnicodeTableReading reading = ReadFontUnicodeTable(extras, 256);
    EXPECT_EQ(reading.table, UnicodeTable(256));
    EXPECT_TRUE(reading.Flawless());
}

}  // namespace
}  // namespace korvelin
