/*
 * Converts between a headerless font file and a ConsoleFont: decoding derives the character height
 * from the file size, encoding writes the first 256 glyphs and notes what it had to leave out.
 */
#include "model/raw_font.h"

#include <algorithm>
#include <string>

namespace korvelin {

FontResult<ConsoleFont> DecodeRawFont(std::span<const std::uint8_t> bytes) {
    const std::size_t height = bytes.size() / kGlyphCount;
    // There is no signature to check, so the size alone decides: 4096 bytes give height 16, 4097
    // are refused, and an empty file fails as height 0.
    if (bytes.size() % kGlyphCount != 0 || height < kMinCharHeight || height > kMaxCharHeight) {
        return FontError{FontErrorKind::NotAFont,
                         "not a font: " + std::to_string(bytes.size()) +
                             " bytes is no raw font's size (256 glyphs of 4 to 16 lines), and it "
                             "has no PSF, PNG or BDF signature"};
    }
    ConsoleFont font;
    font.height = static_cast<CharHeight>(height);
    for (std::size_t code = 0; code < kGlyphCount; ++code) {
        const auto rows = bytes.subspan(code * height, height);
        std::copy(rows.begin(), rows.end(), font.glyphs[code].begin());
    }
    return font;
}

EncodedFont EncodeRawFont(const ConsoleFont& font) {
    EncodedFont encoded;
    for (const GlyphSlot& slot : font.glyphs.slots) {
        // A slot may be longer than the font's height, so the copy stops there.
        encoded.bytes.insert(encoded.bytes.end(), slot.begin(), slot.begin() + font.height);
    }
    if (font.extras.upperGlyphs) {
        encoded.notes.push_back("a raw font holds 256 glyphs: glyphs 256 to 511 are left out");
    }
    if (font.HasUnicodeTable()) {
        encoded.notes.push_back("a raw font has no Unicode table: the font's table is left out");
    }
    return encoded;
}

}  // namespace korvelin
