/*
 * Turns the glyph-to-character table of a PSF font from bytes into vectors and back. Both readers
 * walk the bytes from the front, gather a glyph's entries in a GlyphEntries and append them to the
 * table at the glyph's end mark, so a glyph's place in the table is its code. DecodeUnicodeTable
 * refuses a damaged table, while ReadUnicodeTable keeps the glyphs read before the damage and
 * reports it. Encoding goes the other way: Kept filters each glyph for the version and counts what
 * it leaves out, and the version's encoder writes what remains.
 */
#include "model/psf_unicode_table.h"

#include <algorithm>
#include <utility>

namespace korvelin {

namespace {

constexpr char32_t kPsf1SequenceStart = 0xFFFE;
constexpr char32_t kPsf1GlyphEnd = 0xFFFF;
// Neither byte occurs in UTF-8, so the PSF2 reader can tell a mark from a character by one byte.
constexpr std::uint8_t kPsf2SequenceStart = 0xFE;
constexpr std::uint8_t kPsf2GlyphEnd = 0xFF;
constexpr char32_t kLargestCodePoint = 0x10FFFF;
// The two units above this one are PSF1's marks, so they cannot be written as code points.
constexpr char32_t kLargestPsf1CodePoint = 0xFFFD;

// Reads one glyph's entries from a stream of units, after which `end` tells it is done.
class GlyphEntries {
  public:
    void Add(char32_t codePoint) {
        if (inSequence_) {
            glyph_.sequences.back().push_back(codePoint);
        } else {
            glyph_.codePoints.push_back(codePoint);
        }
    }
    // Nothing but Take ends a sequence: the code points that follow go to the newest one, so a
    // glyph's single code points have to come before its first start mark.
    void StartSequence() {
        inSequence_ = true;
        glyph_.sequences.emplace_back();
    }
    // Resets the sequence state too, or the next glyph's single code points would be added to a
    // sequence it does not have.
    GlyphCharacters Take() {
        inSequence_ = false;
        return std::exchange(glyph_, {});
    }

  private:
    GlyphCharacters glyph_;
    bool inSequence_ = false;
};

// How far a table's bytes were read: a glyph ends at its end mark, the table where the glyphs do,
// at the end of its bytes or at a byte it cannot read.
struct ReadPlace {
    std::size_t at = 0;
    bool broken = false;
    // Whole units or characters follow where the reading stopped.
    bool more = false;
};

ReadPlace ReadPsf1(std::span<const std::uint8_t> bytes, int glyphCount, UnicodeTable& table) {
    GlyphEntries entries;
    std::size_t at = 0;
    // Written as at + 1 < size because size - 1 would wrap round for an empty span. The loop also
    // stops once glyphCount glyphs have ended, so what follows them stays unread.
    for (; at + 1 < bytes.size() && static_cast<int>(table.size()) < glyphCount; at += 2) {
        // Low byte first: bytes 41h 26h give 2641h.
        const char32_t unit = bytes[at] | static_cast<char32_t>(bytes[at + 1]) << 8;
        if (unit == kPsf1GlyphEnd) {
            // A glyph without its end mark never gets here, so its entries are lost with
            // `entries`.
            table.push_back(entries.Take());
        } else if (unit == kPsf1SequenceStart) {
            entries.StartSequence();
        } else {
            entries.Add(unit);
        }
    }
    // A byte left over is half a unit, no entry.
    return {at, false, at + 1 < bytes.size()};
}

// One UTF-8 character from `at`, which moves past it; nothing for a broken or overlong one.
std::optional<char32_t> NextUtf8(std::span<const std::uint8_t> bytes, std::size_t& at) {
    // `at` must be below bytes.size(). When nothing is returned it still points to the lead byte,
    // so the caller can report where the reading stopped.
    const std::uint8_t lead = bytes[at];
    int length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        length = 1;
        value = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else {
        return std::nullopt;
    }
    // A character cut off by the end of the bytes counts as broken, not as a plain end.
    if (at + static_cast<std::size_t>(length) > bytes.size()) {
        return std::nullopt;
    }
    for (int i = 1; i < length; ++i) {
        const std::uint8_t next = bytes[at + static_cast<std::size_t>(i)];
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        value = value << 6 | (next & 0x3F);
    }
    // The smallest value that needs each length, indexed by length; entry 0 is filler. C1h 81h
    // decodes to 41h, below the 80h for length 2, so it is refused as overlong. Surrogates pass.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kSmallest[length] || value > kLargestCodePoint) {
        return std::nullopt;
    }
    at += static_cast<std::size_t>(length);
    return value;
}

ReadPlace ReadPsf2(std::span<const std::uint8_t> bytes, int glyphCount, UnicodeTable& table) {
    GlyphEntries entries;
    std::size_t at = 0;
    while (at < bytes.size() && static_cast<int>(table.size()) < glyphCount) {
        if (bytes[at] == kPsf2GlyphEnd) {
            table.push_back(entries.Take());
            ++at;
        } else if (bytes[at] == kPsf2SequenceStart) {
            entries.StartSequence();
            ++at;
        } else if (const std::optional<char32_t> codePoint = NextUtf8(bytes, at)) {
            entries.Add(*codePoint);
        } else {
            return {at, true, true};
        }
    }
    return {at, false, at < bytes.size()};
}

// Code points that more than one glyph stands for on its own; a sequence claims no code point.
int CountDuplicates(const UnicodeTable& table) {
    std::vector<char32_t> all;
    for (const GlyphCharacters& glyph : table) {
        // Repeats within one glyph are removed first, so that `all` has a code point once for each
        // glyph holding it.
        std::vector<char32_t> own = glyph.codePoints;
        std::sort(own.begin(), own.end());
        own.erase(std::unique(own.begin(), own.end()), own.end());
        all.insert(all.end(), own.begin(), own.end());
    }
    std::sort(all.begin(), all.end());
    int duplicates = 0;
    for (std::size_t i = 1; i < all.size(); ++i) {
        // Counts a run of equal values at its second element: 41h, 41h, 41h, 42h gives 1, since at
        // the third 41h the two before it are already equal.
        if (all[i] == all[i - 1] && (i == 1 || all[i - 1] != all[i - 2])) {
            ++duplicates;
        }
    }
    return duplicates;
}

int CountSurrogates(const UnicodeTable& table) {
    int surrogates = 0;
    for (const GlyphCharacters& glyph : table) {
        surrogates += static_cast<int>(
            std::count_if(glyph.codePoints.begin(), glyph.codePoints.end(), IsSurrogate));
        for (const std::vector<char32_t>& sequence : glyph.sequences) {
            surrogates +=
                static_cast<int>(std::count_if(sequence.begin(), sequence.end(), IsSurrogate));
        }
    }
    return surrogates;
}

// Bits above the low 16 are cut off without notice; Kept has removed the larger code points
// before, and the marks fit.
void PutPsf1Unit(std::vector<std::uint8_t>& out, char32_t unit) {
    out.push_back(static_cast<std::uint8_t>(unit));
    out.push_back(static_cast<std::uint8_t>(unit >> 8));
}

// The lead byte takes the highest bits and each later byte six more: U+20AC becomes E2h 82h ACh.
// Surrogates are not checked here; Kept removes them first.
void PutUtf8(std::vector<std::uint8_t>& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<std::uint8_t>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<std::uint8_t>(0xC0 | c >> 6));
        out.push_back(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<std::uint8_t>(0xE0 | c >> 12));
        out.push_back(static_cast<std::uint8_t>(0x80 | (c >> 6 & 0x3F)));
        out.push_back(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<std::uint8_t>(0xF0 | c >> 18));
        out.push_back(static_cast<std::uint8_t>(0x80 | (c >> 12 & 0x3F)));
        out.push_back(static_cast<std::uint8_t>(0x80 | (c >> 6 & 0x3F)));
        out.push_back(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
    }
}

bool FitsPsf1Unit(char32_t c) {
    return c <= kLargestPsf1CodePoint;
}

bool HoldsOnlyPsf1(const std::vector<char32_t>& codePoints) {
    return std::all_of(codePoints.begin(), codePoints.end(),
                       [](char32_t c) { return FitsPsf1Unit(c); });
}

// What the encoder leaves out of a table: code points no encoding may hold (the UTF-16
// surrogates, which stand for no character and make PSF2's UTF-8 invalid) and, in PSF1, those
// above FFFFh; a sequence holding one goes with it.
struct Dropped {
    bool psf1 = false;

    bool operator()(char32_t c) const { return IsSurrogate(c) || (psf1 && !FitsPsf1Unit(c)); }
};

void CountDropped(char32_t c, EncodedUnicodeTable& encoded) {
    // The surrogate test comes first, so each dropped code point adds to one counter. The
    // conditional yields the counter itself, not a copy, so the increment reaches it.
    ++(IsSurrogate(c) ? encoded.droppedSurrogates : encoded.droppedCodePoints);
}

// The glyph's single code points and sequences that the encoding keeps.
GlyphCharacters Kept(const GlyphCharacters& glyph, Dropped dropped, EncodedUnicodeTable& encoded) {
    GlyphCharacters kept;
    for (const char32_t c : glyph.codePoints) {
        if (dropped(c)) {
            CountDropped(c, encoded);
        } else {
            kept.codePoints.push_back(c);
        }
    }
    for (const std::vector<char32_t>& sequence : glyph.sequences) {
        // One dropped code point takes the whole sequence with it, as the rest would stand for
        // something else, but the counters take just the offending ones: 0041h with 1F600h in PSF1
        // adds 1.
        if (std::none_of(sequence.begin(), sequence.end(), dropped)) {
            kept.sequences.push_back(sequence);
            continue;
        }
        for (const char32_t c : sequence) {
            if (dropped(c)) {
                CountDropped(c, encoded);
            }
        }
    }
    return kept;
}

EncodedUnicodeTable EncodePsf1(const UnicodeTable& table) {
    EncodedUnicodeTable encoded;
    for (const GlyphCharacters& whole : table) {
        const GlyphCharacters glyph = Kept(whole, Dropped{true}, encoded);
        // Single code points go first: after a start mark the reader would take them into the
        // sequence.
        for (const char32_t c : glyph.codePoints) {
            PutPsf1Unit(encoded.bytes, c);
        }
        for (const std::vector<char32_t>& sequence : glyph.sequences) {
            encoded.hasSequences = true;
            PutPsf1Unit(encoded.bytes, kPsf1SequenceStart);
            for (const char32_t c : sequence) {
                PutPsf1Unit(encoded.bytes, c);
            }
        }
        // Written even for a glyph with no entries left, or the entries of every later glyph would
        // move to the glyph before it.
        PutPsf1Unit(encoded.bytes, kPsf1GlyphEnd);
    }
    return encoded;
}

EncodedUnicodeTable EncodePsf2(const UnicodeTable& table) {
    EncodedUnicodeTable encoded;
    for (const GlyphCharacters& whole : table) {
        // The same layout as in PSF1, but Dropped{false} lets code points above FFFDh through.
        const GlyphCharacters glyph = Kept(whole, Dropped{false}, encoded);
        for (const char32_t c : glyph.codePoints) {
            PutUtf8(encoded.bytes, c);
        }
        for (const std::vector<char32_t>& sequence : glyph.sequences) {
            encoded.hasSequences = true;
            encoded.bytes.push_back(kPsf2SequenceStart);
            for (const char32_t c : sequence) {
                PutUtf8(encoded.bytes, c);
            }
        }
        encoded.bytes.push_back(kPsf2GlyphEnd);
    }
    return encoded;
}

}  // namespace

std::optional<UnicodeTable> DecodeUnicodeTable(PsfVersion version,
                                               std::span<const std::uint8_t> bytes,
                                               int glyphCount) {
    UnicodeTable table;
    const ReadPlace place = version == PsfVersion::Psf1 ? ReadPsf1(bytes, glyphCount, table)
                                                        : ReadPsf2(bytes, glyphCount, table);
    // All or nothing: a table with fewer end marks than glyphs is refused. place.more is not
    // looked at, so extra bytes are accepted.
    if (place.broken || static_cast<int>(table.size()) < glyphCount) {
        return std::nullopt;
    }
    return table;
}

UnicodeTableReading ReadUnicodeTable(PsfVersion version, std::span<const std::uint8_t> bytes,
                                     int glyphCount) {
    UnicodeTableReading reading;
    const ReadPlace place = version == PsfVersion::Psf1
                                ? ReadPsf1(bytes, glyphCount, reading.table)
                                : ReadPsf2(bytes, glyphCount, reading.table);
    // Taken before the resize below, which pads the table with empty entries and would hide how
    // many glyphs were read.
    reading.glyphsRead = static_cast<int>(reading.table.size());
    reading.broken = place.broken;
    // `more` is also set when the reader stops at a broken byte, so it means a longer table just
    // when every glyph was read.
    reading.longer = reading.glyphsRead == glyphCount && place.more;
    reading.table.resize(static_cast<std::size_t>(std::max(glyphCount, 0)));
    reading.surrogates = CountSurrogates(reading.table);
    reading.duplicates = CountDuplicates(reading.table);
    return reading;
}

bool FitsPsf1(const UnicodeTable& table) {
    // Surrogates lie below FFFDh and so fit; leaving them out is the encoder's matter.
    return std::all_of(table.begin(), table.end(), [](const GlyphCharacters& glyph) {
        return HoldsOnlyPsf1(glyph.codePoints) &&
               std::all_of(glyph.sequences.begin(), glyph.sequences.end(), HoldsOnlyPsf1);
    });
}

bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

bool HasSurrogates(const UnicodeTable& table) {
    return std::any_of(table.begin(), table.end(), [](const GlyphCharacters& glyph) {
        return std::any_of(glyph.codePoints.begin(), glyph.codePoints.end(), IsSurrogate) ||
               std::any_of(glyph.sequences.begin(), glyph.sequences.end(), [](const auto& seq) {
                   return std::any_of(seq.begin(), seq.end(), IsSurrogate);
               });
    });
}

EncodedUnicodeTable EncodeUnicodeTable(PsfVersion version, const UnicodeTable& table) {
    return version == PsfVersion::Psf1 ? EncodePsf1(table) : EncodePsf2(table);
}

}  // namespace korvelin
