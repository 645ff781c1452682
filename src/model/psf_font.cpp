/*
 * Reads and writes PSF1 and PSF2 bytes. Both header readers fill one PsfHeader, so DecodePsf
 * checks sizes and copies glyphs the same way for either version. It tests for damage first and
 * for unsupported shapes second, and builds the font only when both pass, so CopyGlyphs can rely
 * on the header's numbers. Flags, extra header bytes and whatever follows the glyphs are kept in
 * the font's extras, from which EncodePsf writes them back.
 */
#include "model/psf_font.h"

#include <algorithm>
#include <array>

namespace korvelin {

namespace {

constexpr std::array<std::uint8_t, 2> kPsf1Magic = {0x36, 0x04};
constexpr std::array<std::uint8_t, 4> kPsf2Magic = {0x72, 0xB5, 0x4A, 0x86};
constexpr std::size_t kPsf1HeaderSize = 4;
constexpr std::size_t kPsf2HeaderSize = 32;
constexpr std::uint32_t kSupportedWidth = 8;

// What the header says, whichever version it is.
struct PsfHeader {
    PsfVersion version = PsfVersion::Psf2;
    std::size_t headerSize = 0;
    std::uint32_t flags = 0;
    std::uint32_t psf2Version = 0;
    std::uint64_t glyphCount = 0;
    std::uint64_t glyphSize = 0;
    std::uint64_t height = 0;
    // PSF1 stores no width, so its headers keep this default.
    std::uint64_t width = kSupportedWidth;
};

template <std::size_t N>
bool StartsWith(std::span<const std::uint8_t> bytes, const std::array<std::uint8_t, N>& magic) {
    // The size test comes first, so an input shorter than the magic is a mismatch and is not read
    // past its end.
    return bytes.size() >= N && std::equal(magic.begin(), magic.end(), bytes.begin());
}

// PSF2 words are little-endian.
std::uint32_t Word(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint32_t>(bytes[offset]) |
           static_cast<std::uint32_t>(bytes[offset + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[offset + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}

// Lowest byte first, the inverse of Word: 256 is written as 00h 01h 00h 00h.
void PutWord(std::vector<std::uint8_t>& out, std::uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>(word >> shift));
    }
}

PsfDecoded Refused(PsfError error, std::uint64_t value = 0) {
    return {std::nullopt, error, value};
}

std::optional<PsfHeader> ReadPsf1Header(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kPsf1HeaderSize) {
        return std::nullopt;
    }
    PsfHeader header;
    header.version = PsfVersion::Psf1;
    header.headerSize = kPsf1HeaderSize;
    header.flags = bytes[2];
    header.glyphCount = (header.flags & kPsf1Has512Glyphs) != 0 ? 2 * kGlyphCount : kGlyphCount;
    // One byte holds both values: at 8 pixels wide a row is one byte, so the glyph size equals the
    // height and the glyph size check in DecodePsf cannot fail for PSF1.
    header.glyphSize = bytes[3];
    header.height = bytes[3];
    return header;
}

std::optional<PsfHeader> ReadPsf2Header(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kPsf2HeaderSize) {
        return std::nullopt;
    }
    PsfHeader header;
    header.version = PsfVersion::Psf2;
    header.psf2Version = Word(bytes, 4);
    header.headerSize = Word(bytes, 8);
    header.flags = Word(bytes, 12);
    header.glyphCount = Word(bytes, 16);
    header.glyphSize = Word(bytes, 20);
    header.height = Word(bytes, 24);
    header.width = Word(bytes, 28);
    // The glyphs start at the header's stated size, which may be more than 32. This range lets
    // DecodePsf subtract it from the file size without wrapping and cut the extra header bytes out
    // of the file.
    if (header.headerSize < kPsf2HeaderSize || header.headerSize > bytes.size()) {
        return std::nullopt;
    }
    return header;
}

// Glyph k of the file is slot k % 256 of the lower or the upper image.
void CopyGlyphs(std::span<const std::uint8_t> data, const PsfHeader& header, ConsoleFont& font) {
    const auto height = static_cast<std::size_t>(header.height);
    for (std::size_t k = 0; k < header.glyphCount; ++k) {
        FontImage& image = k < kGlyphCount ? font.glyphs : *font.extras.upperGlyphs;
        const auto row = data.begin() + static_cast<std::ptrdiff_t>(k * height);
        std::copy(row, row + static_cast<std::ptrdiff_t>(height), image[k % kGlyphCount].begin());
    }
}

// Slots are longer than a glyph, so only their first `height` bytes go into the file.
void PutGlyphs(std::vector<std::uint8_t>& out, const FontImage& image, CharHeight height) {
    for (const GlyphSlot& slot : image.slots) {
        out.insert(out.end(), slot.begin(), slot.begin() + height);
    }
}

}  // namespace

bool HasPsfMagic(std::span<const std::uint8_t> bytes) {
    return StartsWith(bytes, kPsf1Magic) || StartsWith(bytes, kPsf2Magic);
}

bool IsUnsupportedPsf(PsfError error) {
    return error == PsfError::UnsupportedWidth || error == PsfError::UnsupportedHeight ||
           error == PsfError::UnsupportedGlyphCount;
}

PsfDecoded DecodePsf(std::span<const std::uint8_t> bytes) {
    std::optional<PsfHeader> header;
    // Input without either magic, empty input included, is WrongMagic; a magic followed by too few
    // bytes is TruncatedHeader.
    if (StartsWith(bytes, kPsf2Magic)) {
        header = ReadPsf2Header(bytes);
    } else if (StartsWith(bytes, kPsf1Magic)) {
        header = ReadPsf1Header(bytes);
    } else {
        return Refused(PsfError::WrongMagic);
    }
    if (!header) {
        return Refused(PsfError::TruncatedHeader);
    }
    // Rows are padded to whole bytes: 8 pixels take 1 byte and 12 take 2, so a 12 x 24 glyph must
    // have 48 bytes. The 64-bit fields keep the sum and product from wrapping.
    const std::uint64_t rowBytes = (header->width + 7) / 8;
    if (header->glyphSize != rowBytes * header->height) {
        return Refused(PsfError::BadGlyphSize, header->glyphSize);
    }
    // 32-bit counts and sizes multiply within 64 bits.
    const std::uint64_t glyphBytes = header->glyphCount * header->glyphSize;
    // 256 glyphs of 16 bytes need 4096 bytes after the header. Bytes beyond that are no error;
    // they become the table.
    if (glyphBytes > bytes.size() - header->headerSize) {
        return Refused(PsfError::TruncatedGlyphs);
    }
    // The limits come after the damage checks, so that an unsupported result means a complete
    // file; IsUnsupportedPsf depends on this order.
    if (header->width != kSupportedWidth) {
        return Refused(PsfError::UnsupportedWidth, header->width);
    }
    if (header->height < static_cast<std::uint64_t>(kMinCharHeight) ||
        header->height > static_cast<std::uint64_t>(kMaxCharHeight)) {
        return Refused(PsfError::UnsupportedHeight, header->height);
    }
    if (header->glyphCount != kGlyphCount && header->glyphCount != 2 * kGlyphCount) {
        return Refused(PsfError::UnsupportedGlyphCount, header->glyphCount);
    }

    ConsoleFont font;
    font.height = static_cast<CharHeight>(header->height);
    ConsoleFontExtras& extras = font.extras;
    extras.version = header->version;
    extras.flags = header->flags;
    extras.psf2Version = header->psf2Version;
    // The header bytes past the 32 known ones: a header size of 40 keeps 8, and 32 keeps none.
    if (header->version == PsfVersion::Psf2) {
        extras.psf2HeaderTail.assign(
            bytes.begin() + kPsf2HeaderSize,
            bytes.begin() + static_cast<std::ptrdiff_t>(header->headerSize));
    }
    if (header->glyphCount > kGlyphCount) {
        // CopyGlyphs dereferences the upper image from glyph 256 on, so it has to exist first.
        extras.upperGlyphs.emplace();
    }
    const std::span<const std::uint8_t> data = bytes.subspan(header->headerSize);
    CopyGlyphs(data, *header, font);
    extras.unicodeTable.assign(data.begin() + static_cast<std::ptrdiff_t>(glyphBytes), data.end());
    return {std::move(font), PsfError::None, 0};
}

std::vector<std::uint8_t> EncodePsf(const ConsoleFont& font) {
    const ConsoleFontExtras& extras = font.extras;
    std::vector<std::uint8_t> out;
    if (extras.version == PsfVersion::Psf1) {
        // The bit is cleared and then set from the glyphs really present, so stale flags cannot
        // announce the wrong count.
        const std::uint32_t mode =
            (extras.flags & ~kPsf1Has512Glyphs) | (extras.upperGlyphs ? kPsf1Has512Glyphs : 0);
        out.insert(out.end(), kPsf1Magic.begin(), kPsf1Magic.end());
        out.push_back(static_cast<std::uint8_t>(mode));
        out.push_back(static_cast<std::uint8_t>(font.height));
    } else {
        out.insert(out.end(), kPsf2Magic.begin(), kPsf2Magic.end());
        PutWord(out, extras.psf2Version);
        // The words go out in the order of the offsets ReadPsf2Header uses, 4 to 28. This one
        // counts the extra header bytes, so that a reader finds the first glyph after them.
        PutWord(out, static_cast<std::uint32_t>(kPsf2HeaderSize + extras.psf2HeaderTail.size()));
        PutWord(out, extras.flags);
        PutWord(out, static_cast<std::uint32_t>(font.GlyphCount()));
        // The glyph size in bytes comes before the height; the two are equal because a row of 8
        // pixels is one byte.
        PutWord(out, static_cast<std::uint32_t>(font.height));
        PutWord(out, static_cast<std::uint32_t>(font.height));
        PutWord(out, kSupportedWidth);
        out.insert(out.end(), extras.psf2HeaderTail.begin(), extras.psf2HeaderTail.end());
    }
    PutGlyphs(out, font.glyphs, font.height);
    if (extras.upperGlyphs) {
        PutGlyphs(out, *extras.upperGlyphs, font.height);
    }
    out.insert(out.end(), extras.unicodeTable.begin(), extras.unicodeTable.end());
    return out;
}

}  // namespace korvelin
