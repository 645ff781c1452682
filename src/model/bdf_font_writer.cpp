/*
 * Writes a ConsoleFont as BDF text. EntriesOf first settles each glyph's name and encoding, from
 * the Unicode table if there is one that decodes, otherwise from the codes. EncodeBdf then writes
 * the header and one block per glyph in code order, taking entry and pixels by the same code.
 * Under a Unicode table that order carries the codes, since the encodings hold characters. What
 * the format cannot hold is told in the result's notes.
 */
#include <algorithm>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/bdf_font.h"
#include "model/psf_unicode_table.h"

namespace korvelin {

namespace {

constexpr int kGlyphWidth = 8;
// At 72 dots per inch a point is a pixel, so the point size is the pixel height.
constexpr int kResolution = 72;

// How the file calls a glyph and which encoding it gives it; -1 is BDF's "none".
struct GlyphEntry {
    std::string name;
    std::int64_t encoding = -1;
};

// Fills the text from the right, four bits a step, so short values get leading zeros: 0x41 in 4
// digits is "0041". Higher digits than `digits` has room for are dropped.
std::string Hex(std::uint32_t value, int digits) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text(static_cast<std::size_t>(digits), '0');
    for (auto at = text.rbegin(); at != text.rend(); ++at, value >>= 4) {
        *at = kDigits[value & 0x0F];
    }
    return text;
}

// The Adobe glyph list's names of a character: uniXXXX, or uXXXXX beyond the first plane.
std::string CharacterName(char32_t c) {
    if (c <= 0xFFFF) {
        return "uni" + Hex(c, 4);
    }
    // Five digits suffice up to 0xFFFFF, as in u1F600; only the last plane needs six.
    return "u" + Hex(c, c <= 0xFFFFF ? 5 : 6);
}

struct Entries {
    std::vector<GlyphEntry> glyphs;
    // Whether the encodings are characters; the header's character set and its code order property
    // depend on it.
    bool unicode = false;
    // The characters of the table that no glyph's encoding holds.
    int leftOut = 0;
};

Entries CodeEntries(int glyphCount) {
    Entries entries;
    for (int code = 0; code < glyphCount; ++code) {
        entries.glyphs.push_back({"glyph" + std::to_string(code), code});
    }
    return entries;
}

// Each glyph's first character that no glyph before it took; a glyph without one is unencoded.
Entries UnicodeEntries(const UnicodeTable& table) {
    Entries entries;
    entries.unicode = true;
    // Shared by all glyphs, so that no encoding appears twice in the file and the lower code wins
    // a character both have.
    std::set<char32_t> taken;
    for (std::size_t code = 0; code < table.size(); ++code) {
        const GlyphCharacters& glyph = table[code];
        // A surrogate is no character by itself and cannot be an encoding, so it stays among those
        // left out.
        const auto first =
            std::find_if(glyph.codePoints.begin(), glyph.codePoints.end(),
                         [&](char32_t c) { return !IsSurrogate(c) && !taken.contains(c); });
        // Counts the whole entry, from which a character that is taken is subtracted again below.
        // If glyph 0 has A and B and glyph 1 only A, then glyph 0 takes A, glyph 1 stays
        // unencoded, and two are left out: B and the second A.
        entries.leftOut += static_cast<int>(glyph.codePoints.size() + glyph.sequences.size());
        if (first == glyph.codePoints.end()) {
            // Glyphs without a character need an entry too, because the entries are looked up by
            // code.
            entries.glyphs.push_back({"glyph" + std::to_string(code), -1});
            continue;
        }
        taken.insert(*first);
        --entries.leftOut;
        entries.glyphs.push_back({CharacterName(*first), static_cast<std::int64_t>(*first)});
    }
    return entries;
}

Entries EntriesOf(const ConsoleFont& font, std::vector<std::string>& notes) {
    if (!font.HasUnicodeTable()) {
        return CodeEntries(font.GlyphCount());
    }
    const std::optional<UnicodeTable> table =
        DecodeUnicodeTable(font.extras.version, font.extras.unicodeTable, font.GlyphCount());
    if (!table) {
        notes.push_back(
            "the font's Unicode table is damaged: the BDF font is encoded by its codes");
        return CodeEntries(font.GlyphCount());
    }
    // Gives one entry per glyph of the table; EncodeBdf looks one up for every code below
    // GlyphCount, so the table must be that long.
    return UnicodeEntries(*table);
}

// XLFD fields hold no "-", and a property's string no '"'.
std::string FamilyName(const std::string& name) {
    // A "-" would shift all the name's fields after it, so "my-font" becomes "my_font"; an empty
    // name gets a stand-by.
    std::string family = name.empty() ? "korvelin" : name;
    std::replace(family.begin(), family.end(), '-', '_');
    std::replace(family.begin(), family.end(), '"', '_');
    return family;
}

void WriteHeader(std::ostringstream& out, const ConsoleFont& font, const std::string& family,
                 bool unicode) {
    const int height = font.height;
    // Rounds down, and the ascent takes the rest, so that the two always add up to the height: 16
    // splits into 12 and 4, 14 into 11 and 3.
    const int descent = height / 4;
    const std::string registry = unicode ? "ISO10646" : "FontSpecific";
    const std::string encoding = unicode ? "1" : "0";
    // Kept as a list so that STARTPROPERTIES can state its length. Point size and average width
    // are in tenths: 160 for a height of 16, and 80 for the width of 8.
    const std::vector<std::string> properties = {
        "FOUNDRY \"Korvelin\"",
        "FAMILY_NAME \"" + family + "\"",
        "WEIGHT_NAME \"Medium\"",
        "SLANT \"R\"",
        "SETWIDTH_NAME \"Normal\"",
        "ADD_STYLE_NAME \"\"",
        "PIXEL_SIZE " + std::to_string(height),
        "POINT_SIZE " + std::to_string(height * 10),
        "RESOLUTION_X " + std::to_string(kResolution),
        "RESOLUTION_Y " + std::to_string(kResolution),
        "SPACING \"C\"",
        "AVERAGE_WIDTH " + std::to_string(kGlyphWidth * 10),
        "CHARSET_REGISTRY \"" + registry + "\"",
        "CHARSET_ENCODING \"" + encoding + "\"",
        "FONT_ASCENT " + std::to_string(height - descent),
        "FONT_DESCENT " + std::to_string(descent),
    };
    // The FONT name repeats the properties field by field, and the two must agree. A font "demo"
    // 16 high with a Unicode table is
    // -Korvelin-demo-Medium-R-Normal--16-160-72-72-C-80-ISO10646-1, where the doubled "-" encloses
    // the empty style name.
    out << "STARTFONT 2.1\n"
        << "FONT -Korvelin-" << family << "-Medium-R-Normal--" << height << '-' << height * 10
        << '-' << kResolution << '-' << kResolution << "-C-" << kGlyphWidth * 10 << '-' << registry
        << '-' << encoding << '\n'
        << "SIZE " << height << ' ' << kResolution << ' ' << kResolution << '\n'
        << "FONTBOUNDINGBOX " << kGlyphWidth << ' ' << height << " 0 " << -descent << '\n'
        << "STARTPROPERTIES " << properties.size() + (unicode ? 1 : 0) << '\n';
    for (const std::string& property : properties) {
        out << property << '\n';
    }
    // Not in the list above, hence the one added to its count. Without this line DecodeBdf would
    // take the characters for codes and leave out those above 511.
    if (unicode) {
        out << kBdfCodeOrderProperty << " 1\n";
    }
    out << "ENDPROPERTIES\n"
        << "CHARS " << font.GlyphCount() << '\n';
}

void WriteGlyph(std::ostringstream& out, const GlyphSlot& slot, const GlyphEntry& entry,
                int height) {
    // Must match the descent in WriteHeader: each glyph's box is then the font's box, and
    // DecodeBdf puts its first row back into row 0.
    const int descent = height / 4;
    // The scalable width in thousandths of the point size.
    const int scalableWidth = kGlyphWidth * 1000 / height;
    // The height divides the scalable width and must not be zero; 16 lines give 500, 14 lines give
    // 571, rounded down.
    out << "STARTCHAR " << entry.name << "\nENCODING " << entry.encoding << "\nSWIDTH "
        << scalableWidth << " 0\nDWIDTH " << kGlyphWidth << " 0\nBBX " << kGlyphWidth << ' '
        << height << " 0 " << -descent << "\nBITMAP\n";
    for (int row = 0; row < height; ++row) {
        out << Hex(slot[static_cast<std::size_t>(row)], 2) << '\n';
    }
    out << "ENDCHAR\n";
}

}  // namespace

EncodedFont EncodeBdf(const ConsoleFont& font, const std::string& name) {
    EncodedFont encoded;
    // Comes before the header, which has to know whether the table could be used: a damaged one
    // makes this a font encoded by codes.
    const Entries entries = EntriesOf(font, encoded.notes);
    std::ostringstream out;
    WriteHeader(out, font, FamilyName(name), entries.unicode);
    for (int code = 0; code < font.GlyphCount(); ++code) {
        // The upper set is touched only when GlyphCount goes beyond the first; code 300 is its
        // slot 44.
        const FontImage& image = code < kGlyphCount ? font.glyphs : *font.extras.upperGlyphs;
        WriteGlyph(out, image[static_cast<std::size_t>(code % kGlyphCount)],
                   entries.glyphs[static_cast<std::size_t>(code)], font.height);
    }
    out << "ENDFONT\n";
    const std::string text = out.str();
    encoded.bytes.assign(text.begin(), text.end());
    // Only entries made from a Unicode table can leave something out.
    if (entries.leftOut > 0) {
        encoded.notes.push_back(
            "a BDF font encodes each glyph by one character: " + std::to_string(entries.leftOut) +
            " more characters and sequences of the font's Unicode table are left out");
    }
    return encoded;
}

}  // namespace korvelin
