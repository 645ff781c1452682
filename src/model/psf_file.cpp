/*
 * Wraps the PSF codec for the format list: refusals become messages, and fonts can change PSF
 * version on writing. ConvertTable is the shared step, decoding the Unicode table by the font's
 * own version and encoding it for the target, with notes on whatever is lost. EncodePsfFile needs
 * it only when the versions differ, while DropSurrogates runs it with the same version to rewrite
 * a table in place.
 */
#include "model/psf_file.h"

#include <optional>
#include <string>
#include <utility>

#include "model/psf_font.h"
#include "model/psf_unicode_table.h"

namespace korvelin {

namespace {

std::string Message(const PsfDecoded& decoded) {
    const std::string value = std::to_string(decoded.refusedValue);
    switch (decoded.error) {
        case PsfError::None:
        case PsfError::WrongMagic:
            return "not a PSF font: wrong magic";
        case PsfError::TruncatedHeader:
            return "truncated PSF header";
        case PsfError::BadGlyphSize:
            return "damaged PSF header: " + value +
                   " bytes per glyph do not match the glyphs' width and height";
        case PsfError::TruncatedGlyphs:
            return "truncated PSF font: the file ends before its last glyph";
        case PsfError::UnsupportedWidth:
            return "PSF glyphs " + value + " pixels wide are not supported: only 8";
        case PsfError::UnsupportedHeight:
            return "PSF glyphs " + value + " lines high are not supported: only 4 to 16";
        case PsfError::UnsupportedGlyphCount:
            return "a PSF font of " + value + " glyphs is not supported: only 256 or 512";
    }
    return "not a PSF font";
}

// The font's table in `version`'s encoding, with the header flags that announce it.
void ConvertTable(const ConsoleFont& font, PsfVersion version, ConsoleFontExtras& out,
                  std::vector<std::string>& notes) {
    // Leaving here, or at the damaged table below, keeps `out`'s table and flags as the caller set
    // them.
    if (!font.HasUnicodeTable()) {
        return;
    }
    const std::optional<UnicodeTable> table =
        DecodeUnicodeTable(font.extras.version, font.extras.unicodeTable, font.GlyphCount());
    if (!table) {
        notes.push_back("the font's Unicode table is damaged and is left out");
        return;
    }
    const EncodedUnicodeTable encoded = EncodeUnicodeTable(version, *table);
    if (encoded.droppedCodePoints > 0) {
        notes.push_back(std::to_string(encoded.droppedCodePoints) +
                        " characters above U+FFFF are left out of the PSF1 Unicode table");
    }
    if (encoded.droppedSurrogates > 0) {
        notes.push_back(std::to_string(encoded.droppedSurrogates) +
                        " surrogate code points (U+D800 to U+DFFF), which stand for no character, "
                        "are left out of the Unicode table");
    }
    out.unicodeTable = encoded.bytes;
    if (version == PsfVersion::Psf1) {
        // Assigns the flags anew, so other bits in `out` are lost. The 512-glyph bit is not needed
        // here, because EncodePsf derives it from the upper image.
        out.flags = kPsf1HasTable | (encoded.hasSequences ? kPsf1HasSequences : 0);
    } else {
        out.flags = kPsf2HasTable;
    }
}

}  // namespace

FontResult<ConsoleFont> DecodePsfFile(std::span<const std::uint8_t> bytes) {
    PsfDecoded decoded = DecodePsf(bytes);
    if (!decoded.font) {
        return FontError{
            IsUnsupportedPsf(decoded.error) ? FontErrorKind::Unsupported : FontErrorKind::Damaged,
            Message(decoded)};
    }
    // `*decoded.font` is an lvalue, so without the move the whole font would be copied.
    return std::move(*decoded.font);
}

EncodedFont EncodePsfFile(const ConsoleFont& font, PsfVersion version) {
    EncodedFont encoded;
    if (font.extras.version == version) {
        encoded.bytes = EncodePsf(font);
        return encoded;
    }
    // The empty extras drop what belongs to the old version: its flags, PSF2 version word and
    // extra header bytes. Only the upper glyphs are carried over, and the table by way of
    // ConvertTable.
    ConsoleFont converted{font.glyphs, font.height, {}};
    converted.extras.version = version;
    converted.extras.upperGlyphs = font.extras.upperGlyphs;
    ConvertTable(font, version, converted.extras, encoded.notes);
    encoded.bytes = EncodePsf(converted);
    return encoded;
}

std::vector<std::string> DropSurrogates(ConsoleFont& font) {
    std::vector<std::string> notes;
    if (!font.HasUnicodeTable()) {
        return notes;
    }
    const std::optional<UnicodeTable> table =
        DecodeUnicodeTable(font.extras.version, font.extras.unicodeTable, font.GlyphCount());
    // A table that cannot be decoded is left untouched too, without a note.
    if (!table || !HasSurrogates(*table)) {
        return notes;
    }
    // Starting from a full copy keeps the upper glyphs and the extra PSF2 header bytes;
    // ConvertTable replaces only the table and the flags.
    ConsoleFontExtras cleaned = font.extras;
    ConvertTable(font, font.extras.version, cleaned, notes);
    font.extras = std::move(cleaned);
    return notes;
}

}  // namespace korvelin
