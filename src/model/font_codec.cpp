/*
 * Turns the bytes of a font file into a font and back, choosing the reader or writer of each
 * format. Decoding first weighs the file's size against its signature, then unpacks gzip data,
 * then hands the plain bytes to one format's reader; a file whose size fits a raw font can fall
 * back to raw when its signature proves misleading. Encoding runs the format's writer first and
 * compresses its bytes last. Failures travel back as a FontError, and what a format cannot hold is
 * told in notes beside the bytes.
 */
#include "model/font_codec.h"

#include <utility>

#include "model/bdf_font.h"
#include "model/code_page_file.h"
#include "model/font_image.h"
#include "model/gzip_bytes.h"
#include "model/png_sheet.h"
#include "model/psf_file.h"
#include "model/psf_font.h"
#include "model/raw_font.h"

namespace korvelin {

namespace {

// The sizes that pass are the multiples of 256 from 1024 (4 lines) to 4096 (16 lines): 3584 is 14
// lines, while 3585 leaves a remainder and fails.
bool IsRawFontSize(std::size_t size) {
    return size % kGlyphCount == 0 && size / kGlyphCount >= kMinCharHeight &&
           size / kGlyphCount <= kMaxCharHeight;
}

bool HasSignature(std::span<const std::uint8_t> bytes) {
    return HasGzipMagic(bytes) || HasPsfMagic(bytes) || HasPngSignature(bytes) ||
           HasBdfSignature(bytes);
}

// A code-page file of one code page and one font, the one the font came from (437 for any
// other), with its first 256 glyphs.
EncodedFont EncodeCodePageFont(const ConsoleFont& font) {
    EncodedFont encoded;
    // Only the glyph bytes of the raw encoding are used. Its notes are dropped, since they would
    // speak of a raw file; the notes below are worded for this format.
    const std::vector<std::uint8_t> glyphs = EncodeRawFont(font).bytes;
    encoded.bytes = EncodeCodePageFile(font.extras.codePage, font.height, glyphs);
    if (font.extras.upperGlyphs) {
        encoded.notes.push_back(
            "a code-page file holds 256 glyphs a font: glyphs 256 to 511 are left out");
    }
    if (font.HasUnicodeTable()) {
        encoded.notes.push_back(
            "a code-page file has no Unicode table: the font's table is left out");
    }
    return encoded;
}

// Whether nothing but an announced Unicode table follows the glyphs.
bool IsExactPsf(const ConsoleFont& font) {
    return font.extras.unicodeTable.empty() || font.HasUnicodeTable();
}

// Plain bytes (gzip data already unpacked) by their signature, or as a raw font by their size.
FontResult<ConsoleFont> DecodePlain(std::span<const std::uint8_t> bytes, FontFileFormat& format,
                                    std::optional<FontFormat> promised,
                                    std::vector<std::string>& notes) {
    if (HasPsfMagic(bytes)) {
        // The magic has already matched, so the first byte exists and is enough to tell the
        // versions apart: PSF1 starts with 0x36, PSF2 with 0x72.
        format.kind = bytes[0] == 0x36 ? FontFormat::Psf1 : FontFormat::Psf2;
        return DecodePsfFile(bytes);
    }
    if (HasPngSignature(bytes)) {
        format.kind = FontFormat::PngSheet;
        return DecodePngSheet(bytes);
    }
    if (HasBdfSignature(bytes)) {
        format.kind = FontFormat::Bdf;
        return DecodeBdf(bytes, notes);
    }
    format.kind = FontFormat::Raw;
    // The promise is looked at only here, after every signature has failed and the size is not a
    // raw one. A signature or a raw size therefore outweighs the file's name.
    if (!IsRawFontSize(bytes.size()) && promised) {
        // No signature and no raw size: the reader of the format the name promised says why.
        switch (*promised) {
            case FontFormat::Psf1:
            case FontFormat::Psf2:
                return DecodePsfFile(bytes);
            case FontFormat::PngSheet:
                return FontError{FontErrorKind::NotAFont, "not a PNG file: wrong signature"};
            case FontFormat::Bdf:
                return DecodeBdf(bytes, notes);
            case FontFormat::CodePage:
                return FontError{FontErrorKind::NotAFont, "not a code-page file"};
            case FontFormat::Raw:
                break;
        }
    }
    return DecodeRawFont(bytes);
}

FontResult<DecodedFont> DecodeAnyFile(std::span<const std::uint8_t> bytes,
                                      std::optional<FontFormat> promised) {
    DecodedFont decoded;
    // Owns the unpacked data for the rest of the function: `bytes` is pointed at it below, so it
    // must not move into the narrower scope of the if.
    std::vector<std::uint8_t> unpacked;
    if (HasGzipMagic(bytes)) {
        // The limit is applied again to the unpacked size, because a small gzip file can grow far
        // beyond it. Only one layer is unpacked; DecodePlain does not look for gzip data inside.
        Gunzipped gunzipped = GunzipBytes(bytes, kLargestFontFile);
        if (!gunzipped.bytes) {
            if (gunzipped.error == GunzipError::TooLarge) {
                return FontError{FontErrorKind::TooLarge,
                                 "the gzip data unpacks to more than 64 MiB, too large for a font"};
            }
            return FontError{FontErrorKind::Damaged,
                             "damaged gzip data: it is cut short or corrupt"};
        }
        unpacked = std::move(*gunzipped.bytes);
        bytes = unpacked;
        decoded.format.gzipped = true;
    }
    // DecodePlain sets only the kind in the format, so the gzipped flag set above survives.
    FontResult<ConsoleFont> font = DecodePlain(bytes, decoded.format, promised, decoded.notes);
    if (!font) {
        return font.Error();
    }
    decoded.font = std::move(*font);
    return decoded;
}

// Takes the decoded value without testing for an error, so callers must have checked the size with
// IsRawFontSize first.
DecodedFont RawFont(std::span<const std::uint8_t> bytes) {
    return {*DecodeRawFont(bytes), {}, {}};
}

}  // namespace

FontResult<DecodedFont> DecodeFontFile(std::span<const std::uint8_t> bytes,
                                       std::optional<FontFormat> promised) {
    if (bytes.size() > kLargestFontFile) {
        return FontError{FontErrorKind::TooLarge, "larger than 64 MiB, too large for a font"};
    }
    // At any other size a raw font is ruled out, so the reader's error goes to the caller as it
    // is, with no fallback.
    if (!IsRawFontSize(bytes.size())) {
        return DecodeAnyFile(bytes, promised);
    }
    if (!HasSignature(bytes)) {
        return RawFont(bytes);
    }
    FontResult<DecodedFont> decoded = DecodeAnyFile(bytes, promised);
    if (!decoded) {
        // Gzip data that unpacks to a well-formed font of an unsupported shape is no accident of a
        // raw font's first bytes, so its error stands. Any other failure means the signature was
        // chance: 4096 bytes that start like gzip but do not unpack load as a 16-line raw font.
        const bool refused =
            HasGzipMagic(bytes) && decoded.Error().kind == FontErrorKind::Unsupported;
        return refused ? std::move(decoded) : RawFont(bytes);
    }
    // Gzipped fonts skip the test below, since it was the packed data and not the PSF font that
    // had a raw font's size.
    const bool plainPsf = !decoded->format.gzipped && (decoded->format.kind == FontFormat::Psf1 ||
                                                       decoded->format.kind == FontFormat::Psf2);
    // A PSF1 header of 4 bytes and 256 glyphs of 14 lines make 3588 bytes. With 508 unannounced
    // bytes after them the file has 4096, and it is taken as a 16-line raw font instead.
    if (plainPsf && !IsExactPsf(decoded->font)) {
        return RawFont(bytes);
    }
    return decoded;
}

FontResult<EncodedFont> EncodeFontFile(const ConsoleFont& font, FontFileFormat format,
                                       std::string_view fontName) {
    if (font.height < kMinCharHeight || font.height > kMaxCharHeight) {
        return FontError{FontErrorKind::Unsupported, "a font of " + std::to_string(font.height) +
                                                         " lines is not supported: only 4 to 16"};
    }
    // The lambda, called at once, gathers the result of every writer in one place, so that the
    // gzip step below serves all formats alike.
    FontResult<EncodedFont> encoded = [&]() -> FontResult<EncodedFont> {
        switch (format.kind) {
            case FontFormat::Raw:
                return EncodeRawFont(font);
            case FontFormat::Psf1:
                return EncodePsfFile(font, PsfVersion::Psf1);
            case FontFormat::Psf2:
                return EncodePsfFile(font, PsfVersion::Psf2);
            case FontFormat::PngSheet:
                return EncodePngSheet(font);
            case FontFormat::Bdf:
                return EncodeBdf(font, std::string(fontName));
            case FontFormat::CodePage:
                return EncodeCodePageFont(font);
        }
        return FontError{FontErrorKind::Unsupported, "unknown format"};
    }();
    if (encoded && format.gzipped) {
        encoded->bytes = GzipBytes(encoded->bytes);
        // Even empty input gives gzip data with a header and trailer, so no bytes at all can only
        // mean that compression failed.
        if (encoded->bytes.empty()) {
            return FontError{FontErrorKind::Damaged, "cannot compress the font"};
        }
    }
    return encoded;
}

std::string FontNameOfFile(std::string_view fileName) {
    const std::size_t folder = fileName.find_last_of("/\\:");
    std::string_view name =
        folder == std::string_view::npos ? fileName : fileName.substr(folder + 1);
    // Cuts at the first dot, so both extensions go: Lat2-Terminus16.psf.gz gives Lat2-Terminus16.
    // Without a dot, find gives npos and the whole name stays.
    name = name.substr(0, name.find('.'));
    return std::string(name);
}

}  // namespace korvelin
