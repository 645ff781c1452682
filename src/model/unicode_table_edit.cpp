/*
 * Edits the glyph-to-character table in its decoded form and stores it back in a font's extras. A
 * caller reads the table or starts a new one, may ask which other glyphs already hold the
 * characters, sets one glyph's characters and puts the table back; until PutUnicodeTable runs, the
 * extras are unchanged. The PSF version, the flags and the encoded bytes depend on each other, so
 * they are changed together.
 */
#include "model/unicode_table_edit.h"

#include <algorithm>
#include <utility>

namespace korvelin {

namespace {

constexpr char32_t kFirstPrintable = 32;
constexpr char32_t kLastPrintable = 126;

template <typename T>
bool Contains(const std::vector<T>& items, const T& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

template <typename T>
std::vector<T> WithoutRepeats(const std::vector<T>& items) {
    // The first occurrence keeps its place: 41h, 42h, 41h becomes 41h, 42h.
    std::vector<T> once;
    for (const T& item : items) {
        if (!Contains(once, item)) {
            once.push_back(item);
        }
    }
    return once;
}

// Single code points are compared with single ones and sequences with sequences, so a sequence of
// just 41h does not match the single code point 41h.
bool SharesAny(const GlyphCharacters& glyph, const GlyphCharacters& characters) {
    return std::any_of(characters.codePoints.begin(), characters.codePoints.end(),
                       [&](char32_t c) { return Contains(glyph.codePoints, c); }) ||
           std::any_of(characters.sequences.begin(), characters.sequences.end(),
                       [&](const auto& sequence) { return Contains(glyph.sequences, sequence); });
}

void GiveUp(GlyphCharacters& glyph, const GlyphCharacters& characters) {
    std::erase_if(glyph.codePoints, [&](char32_t c) { return Contains(characters.codePoints, c); });
    std::erase_if(glyph.sequences,
                  [&](const auto& sequence) { return Contains(characters.sequences, sequence); });
}

}  // namespace

UnicodeTableReading ReadFontUnicodeTable(const ConsoleFontExtras& extras, int glyphCount) {
    if (!extras.AnnouncesUnicodeTable()) {
        UnicodeTableReading none;
        none.table.resize(static_cast<std::size_t>(glyphCount));
        // Counts as fully read, so that Whole() holds and a font without a table does not look
        // damaged.
        none.glyphsRead = glyphCount;
        return none;
    }
    return ReadUnicodeTable(extras.version, extras.unicodeTable, glyphCount);
}

UnicodeTable StartingUnicodeTable(int glyphCount, bool printableAscii) {
    UnicodeTable table(static_cast<std::size_t>(glyphCount));
    if (printableAscii) {
        for (char32_t c = kFirstPrintable; c <= kLastPrintable; ++c) {
            // The character is its own index: with printableAscii, glyphCount has to be at least
            // 127.
            table[c].codePoints.push_back(c);
        }
    }
    return table;
}

std::vector<int> OtherGlyphsHolding(const UnicodeTable& table, int glyph,
                                    const GlyphCharacters& characters) {
    std::vector<int> holding;
    for (std::size_t code = 0; code < table.size(); ++code) {
        if (static_cast<int>(code) != glyph && SharesAny(table[code], characters)) {
            holding.push_back(static_cast<int>(code));
        }
    }
    return holding;
}

void SetGlyphCharacters(UnicodeTable& table, int glyph, const GlyphCharacters& characters,
                        bool moveHere) {
    // Copied before anything changes, since `characters` may refer to an entry of this same table,
    // which GiveUp would alter.
    const GlyphCharacters once{WithoutRepeats(characters.codePoints),
                               WithoutRepeats(characters.sequences)};
    if (moveHere) {
        for (std::size_t code = 0; code < table.size(); ++code) {
            if (static_cast<int>(code) != glyph) {
                GiveUp(table[code], once);
            }
        }
    }
    table[static_cast<std::size_t>(glyph)] = once;
}

void PutUnicodeTable(ConsoleFontExtras& extras, const UnicodeTable& table) {
    // The version is settled before encoding, so that no code point is dropped for being above
    // FFFDh. PSF1's flag bits mean nothing in a PSF2 header, hence the reset to 0.
    if (extras.version == PsfVersion::Psf1 && !FitsPsf1(table)) {
        extras.version = PsfVersion::Psf2;
        extras.flags = 0;
        extras.psf2Version = 0;
        extras.psf2HeaderTail.clear();
    }
    const EncodedUnicodeTable encoded = EncodeUnicodeTable(extras.version, table);
    extras.unicodeTable = encoded.bytes;
    if (extras.version == PsfVersion::Psf1) {
        // The sequence flag is cleared first, as the new table may have no sequences where the old
        // one did; the other flags stay.
        extras.flags = (extras.flags & ~kPsf1HasSequences) | kPsf1HasTable |
                       (encoded.hasSequences ? kPsf1HasSequences : 0);
    } else {
        extras.flags |= kPsf2HasTable;
    }
}

void SwapUnicodeTables(ConsoleFontExtras& a, ConsoleFontExtras& b) {
    std::swap(a.version, b.version);
    std::swap(a.flags, b.flags);
    std::swap(a.psf2Version, b.psf2Version);
    std::swap(a.psf2HeaderTail, b.psf2HeaderTail);
    std::swap(a.unicodeTable, b.unicodeTable);
}

}  // namespace korvelin
