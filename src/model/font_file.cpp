/*
 * Measures, reads and writes headerless fonts, whose height can be told only from the file's size.
 * A caller gets the line count and remainder, checks them with IsValidFontHeight and passes the
 * height on to ReadFontFile. Reading and writing each check the height again before touching the
 * image or the file.
 */
#include "model/font_file.h"

#include <span>
#include <vector>

namespace korvelin {

namespace {

constexpr std::uint64_t kBytesPerLine = kGlyphCount;
constexpr int kOversizeLineCount = 33;

bool IsCharHeight(int height) {
    return height >= kMinCharHeight && height <= kMaxCharHeight;
}

// Reads `height` bytes into the top of every slot, in code order.
bool ReadGlyphRows(dos::Dos& dos, dos::Handle handle, FontImage& image, CharHeight height) {
    const auto rows = static_cast<std::size_t>(height);
    for (GlyphSlot& slot : image.slots) {
        const dos::Result<std::size_t> read = dos.Read(handle, std::span(slot.data(), rows));
        if (!read || *read != rows) {
            return false;
        }
    }
    return true;
}

}  // namespace

FontFileSize GetFontFileHeight(dos::Dos& dos, std::string_view name) {
    const dos::Result<dos::Handle> handle = dos.LongOpen(name, dos::OpenMode::Read);
    if (!handle) {
        // Zero lines, which IsValidFontHeight refuses, so a failure needs no test of its own.
        return {};
    }
    const dos::Result<std::uint64_t> size = dos.Size(*handle);
    (void)dos.Close(*handle);
    if (!size) {
        return {};
    }
    return FontFileSizeOf(*size);
}

FontFileSize FontFileSizeOf(std::uint64_t bytes) {
    // The size is taken whole: cut to 32 bits, a host file of 4 GB and 4096 bytes would pass
    // for a 16-line font.
    const std::uint64_t lines = bytes / kBytesPerLine;
    // The cap is applied before the cast, so the count always fits an int. 3600 bytes give 14
    // lines and remainder 16; 8448 bytes, like anything larger, give 33 lines.
    return {lines > kOversizeLineCount - 1 ? kOversizeLineCount : static_cast<int>(lines),
            static_cast<int>(bytes % kBytesPerLine)};
}

bool IsValidFontHeight(int height, int remainder) {
    return IsCharHeight(height) && remainder == 0;
}

bool ReadFontFile(dos::Dos& dos, std::string_view name, FontImage& image, CharHeight height) {
    if (!IsCharHeight(height)) {
        return false;
    }
    // Cleared before the file is opened, so a failed open also costs the caller the old glyphs.
    image.Clear();
    const dos::Result<dos::Handle> handle = dos.LongOpen(name, dos::OpenMode::Read);
    if (!handle) {
        return false;
    }
    // Bytes past the last glyph are not read and do not make the load fail.
    const bool complete = ReadGlyphRows(dos, *handle, image, height);
    (void)dos.Close(*handle);
    return complete;
}

bool WriteFontFile(dos::Dos& dos, std::string_view name, const FontImage& image,
                   CharHeight height) {
    // Must come before the cast below, which would turn a negative height into a huge row count.
    if (!IsCharHeight(height)) {
        return false;
    }
    const auto rows = static_cast<std::size_t>(height);
    std::vector<std::uint8_t> contents;
    contents.reserve(kGlyphCount * rows);
    for (const GlyphSlot& slot : image.slots) {
        contents.insert(contents.end(), slot.begin(), slot.begin() + height);
    }
    return dos.LongReplaceFile(name, contents).Ok();
}

}  // namespace korvelin
