/*
 * Turns a console font into a grey PNG contact sheet and back, using libpng's simplified API. Both
 * directions share OriginOf, which places a glyph's cell on the sheet, and SlotOf, which finds its
 * rows in the lower or upper image, so a change to the layout reaches reader and writer together.
 * Decoding derives glyph count and height from the picture's size before it allocates pixels, then
 * thresholds each cell. Encoding paints the whole sheet in the grid colour and draws the cells
 * over it.
 */
#include "model/png_sheet.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace korvelin {

namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr int kColumnsPerSheet = 16;
constexpr int kRowsPerSheet = 16;
constexpr int kGlyphWidth = 8;
constexpr int kCellWidth = kGlyphWidth + 1;
constexpr std::uint8_t kGlyphGrey = 0xFF;
// Darker than kSetThreshold, so a grid pixel would not count as set.
constexpr std::uint8_t kGridGrey = 0x60;
constexpr std::uint8_t kSetThreshold = 0x80;

// The extra pixel is the closing grid line: 16 * 9 + 1 = 145 for one sheet, 289 for two, which
// share the line between them.
int SheetWidth(int sheets) {
    return sheets * kColumnsPerSheet * kCellWidth + 1;
}

int SheetHeight(int height) {
    return kRowsPerSheet * (height + 1) + 1;
}

// The grey image of a sheet, one byte a pixel, row after row.
struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    std::uint8_t& At(int x, int y) {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// Where glyph `code` of the font has its top left pixel.
struct CellOrigin {
    int x = 0;
    int y = 0;
};

// The leading 1 skips the outer grid line. Code 300 is glyph 44 of the second sheet, in column 12
// and row 2: at height 16 its x is 1 + (16 + 12) * 9 = 253 and its y is 1 + 2 * 17 = 35.
CellOrigin OriginOf(int code, int height) {
    const int sheet = code / kGlyphCount;
    const int inSheet = code % kGlyphCount;
    return {1 + (sheet * kColumnsPerSheet + inSheet % kColumnsPerSheet) * kCellWidth,
            1 + inSheet / kColumnsPerSheet * (height + 1)};
}

// Codes from 256 up need `upperGlyphs` to hold an image, since the optional is dereferenced
// without a check.
GlyphSlot& SlotOf(ConsoleFont& font, int code) {
    FontImage& image = code < kGlyphCount ? font.glyphs : *font.extras.upperGlyphs;
    return image[static_cast<std::size_t>(code % kGlyphCount)];
}

const GlyphSlot& SlotOf(const ConsoleFont& font, int code) {
    const FontImage& image = code < kGlyphCount ? font.glyphs : *font.extras.upperGlyphs;
    return image[static_cast<std::size_t>(code % kGlyphCount)];
}

std::string SizeMessage(int width, int height) {
    return "a PNG sheet of " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels is not one of 16 x 16 cells: it must be 145 pixels wide (289 for 512 "
           "glyphs) and 16 x (glyph height + 1) + 1 high, for a glyph height of 4 to 16";
}

}  // namespace

bool HasPngSignature(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= kPngSignature.size() &&
           std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin());
}

FontResult<ConsoleFont> DecodePngSheet(std::span<const std::uint8_t> bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        return FontError{FontErrorKind::Damaged, std::string("damaged PNG file: ") + png.message};
    }
    GreyImage grey{static_cast<int>(png.width), static_cast<int>(png.height), {}};
    const int sheets = grey.width == SheetWidth(1) ? 1 : grey.width == SheetWidth(2) ? 2 : 0;
    // The inverse of SheetHeight: 273 gives 272 / 16 - 1 = 16. The division drops a remainder, so
    // the test below must also refuse heights that are not a multiple of 16 plus 1.
    const int glyphHeight = (grey.height - 1) / kRowsPerSheet - 1;
    if (sheets == 0 || (grey.height - 1) % kRowsPerSheet != 0 || glyphHeight < kMinCharHeight ||
        glyphHeight > kMaxCharHeight) {
        // libpng releases its read state itself when a read call fails or finishes; leaving
        // between the two calls has to do it by hand.
        png_image_free(&png);
        return FontError{FontErrorKind::Unsupported, SizeMessage(grey.width, grey.height)};
    }
    // Set after the header is read, this makes libpng convert colour, palette or 16-bit input to
    // one grey byte a pixel, the layout GreyImage::At expects.
    png.format = PNG_FORMAT_GRAY;
    grey.pixels.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, grey.pixels.data(), 0, nullptr)) {
        return FontError{FontErrorKind::Damaged, std::string("damaged PNG file: ") + png.message};
    }
    ConsoleFont font;
    font.height = glyphHeight;
    if (sheets == 2) {
        // Must come before the loop, where SlotOf dereferences the upper image for codes from 256.
        font.extras.upperGlyphs.emplace();
    }
    for (int code = 0; code < sheets * kGlyphCount; ++code) {
        const CellOrigin origin = OriginOf(code, glyphHeight);
        GlyphSlot& slot = SlotOf(font, code);
        for (int row = 0; row < glyphHeight; ++row) {
            std::uint8_t bits = 0;
            for (int column = 0; column < kGlyphWidth; ++column) {
                if (grey.At(origin.x + column, origin.y + row) >= kSetThreshold) {
                    bits |= static_cast<std::uint8_t>(0x80 >> column);
                }
            }
            slot[static_cast<std::size_t>(row)] = bits;
        }
    }
    return font;
}

FontResult<EncodedFont> EncodePngSheet(const ConsoleFont& font) {
    const int sheets = font.GlyphCount() / kGlyphCount;
    GreyImage grey{SheetWidth(sheets), SheetHeight(font.height), {}};
    // Only the 8 columns and `height` rows of each cell are overwritten below; what keeps this
    // grey becomes the grid.
    grey.pixels.assign(static_cast<std::size_t>(grey.width) * static_cast<std::size_t>(grey.height),
                       kGridGrey);
    for (int code = 0; code < font.GlyphCount(); ++code) {
        const CellOrigin origin = OriginOf(code, font.height);
        const GlyphSlot& slot = SlotOf(font, code);
        for (int row = 0; row < font.height; ++row) {
            for (int column = 0; column < kGlyphWidth; ++column) {
                const bool set = (slot[static_cast<std::size_t>(row)] & (0x80 >> column)) != 0;
                grey.At(origin.x + column, origin.y + row) = set ? kGlyphGrey : 0;
            }
        }
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(grey.width);
    png.height = static_cast<png_uint_32>(grey.height);
    png.format = PNG_FORMAT_GRAY;
    png_alloc_size_t size = 0;
    // With no buffer, this call only reports the size needed; the second call writes the file.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, grey.pixels.data(), 0, nullptr)) {
        return FontError{FontErrorKind::Damaged,
                         std::string("cannot make the PNG sheet: ") + png.message};
    }
    EncodedFont encoded;
    encoded.bytes.resize(size);
    if (!png_image_write_to_memory(&png, encoded.bytes.data(), &size, 0, grey.pixels.data(), 0,
                                   nullptr)) {
        return FontError{FontErrorKind::Damaged,
                         std::string("cannot make the PNG sheet: ") + png.message};
    }
    // The second call sets `size` to the bytes really written.
    encoded.bytes.resize(size);
    if (font.HasUnicodeTable()) {
        encoded.notes.push_back("a PNG sheet has no Unicode table: the font's table is left out");
    }
    return encoded;
}

}  // namespace korvelin
