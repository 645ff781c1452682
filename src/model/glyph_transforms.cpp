/*
 * Edits font bit images in place, one byte to a row with the leftmost pixel in bit 7. ForEachGlyph
 * clips the block and the height, then hands the rows of each slot to a callback; transforms that
 * treat each row by itself go through ForEachRowByte, which narrows the result back to a byte. Row
 * and column arguments are checked apart from that clipping, by the operations that take them.
 * ResizeGlyphs uses neither helper: it walks the slots of the whole image and clamps its own
 * range.
 */
#include "model/glyph_transforms.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace korvelin {

namespace {

constexpr int kGlyphWidth = 8;

// Calls `change` with the rows in use of every slot of the block, clipped to the image.
template <class Change>
void ForEachGlyph(FontImage& image, int first, int count, CharHeight height, Change change) {
    // First -2 with count 5 shrinks to codes 0 to 2, and first 250 with count 10 stops after 255.
    // Having `begin` as the lower bound of `end` turns a negative count into an empty block.
    const int begin = std::clamp(first, 0, kGlyphCount);
    const int end = std::clamp(first + count, begin, kGlyphCount);
    const auto rows = static_cast<std::size_t>(std::clamp(height, 0, kSlotBytes));
    for (int code = begin; code < end; ++code) {
        change(std::span<std::uint8_t>(image[static_cast<std::size_t>(code)].data(), rows));
    }
}

template <class Change>
void ForEachRowByte(FontImage& image, int first, int count, CharHeight height, Change change) {
    ForEachGlyph(image, first, count, height, [&](std::span<std::uint8_t> rows) {
        for (std::uint8_t& b : rows) {
            b = static_cast<std::uint8_t>(change(b));
        }
    });
}

constexpr std::uint8_t ReverseBits(std::uint8_t b) {
    std::uint8_t reversed = 0;
    for (int bit = 0; bit < kGlyphWidth; ++bit) {
        reversed = static_cast<std::uint8_t>((reversed << 1) | ((b >> bit) & 1));
    }
    return reversed;
}

// The columns left of `column`: bit 7 is column 0, so these are the top `column` bits.
constexpr unsigned LeftColumnsMask(int column) {
    // Column 3 gives 0xFF << 5 = 0x1FE0, cut to 0xE0; column 0 gives an empty mask.
    return (0xFFu << (kGlyphWidth - column)) & 0xFFu;
}

constexpr unsigned ColumnBit(int column) {
    return 0x80u >> column;
}

bool IsColumn(int column) {
    return column >= 0 && column < kGlyphWidth;
}

}  // namespace

void InvertGlyphs(FontImage& image, int first, int count, CharHeight height) {
    ForEachRowByte(image, first, count, height, [](unsigned b) { return ~b; });
}

void MirrorGlyphs(FontImage& image, int first, int count, CharHeight height) {
    ForEachRowByte(image, first, count, height, [](std::uint8_t b) { return ReverseBits(b); });
}

void FlipGlyphsVertical(FontImage& image, int first, int count, CharHeight height) {
    ForEachGlyph(image, first, count, height,
                 [](std::span<std::uint8_t> rows) { std::reverse(rows.begin(), rows.end()); });
}

// 0x81 becomes 0x103 here, and the cast in ForEachRowByte cuts it to 0x03.
void RollGlyphsLeft(FontImage& image, int first, int count, CharHeight height) {
    ForEachRowByte(image, first, count, height, [](unsigned b) { return (b << 1) | (b >> 7); });
}

void RollGlyphsUp(FontImage& image, int first, int count, CharHeight height) {
    ForEachGlyph(image, first, count, height, [](std::span<std::uint8_t> rows) {
        // A height of 0 gives an empty span, where begin() + 1 would lie past the end.
        if (!rows.empty()) {
            std::rotate(rows.begin(), rows.begin() + 1, rows.end());
        }
    });
}

void InsertGlyphRow(FontImage& image, int first, int count, CharHeight height, int row) {
    ForEachGlyph(image, first, count, height, [row](std::span<std::uint8_t> rows) {
        if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) {
            return;
        }
        // Source and target overlap with the target one row later, so the copy must run from the
        // end. Rows A B C D with row 1 become A, blank, B, C.
        std::copy_backward(rows.begin() + row, rows.end() - 1, rows.end());
        rows[static_cast<std::size_t>(row)] = 0;
    });
}

void DeleteGlyphRow(FontImage& image, int first, int count, CharHeight height, int row) {
    ForEachGlyph(image, first, count, height, [row](std::span<std::uint8_t> rows) {
        if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) {
            return;
        }
        std::copy(rows.begin() + row + 1, rows.end(), rows.begin() + row);
        rows.back() = 0;
    });
}

void InsertGlyphColumn(FontImage& image, int first, int count, CharHeight height, int column) {
    if (!IsColumn(column)) {
        return;
    }
    const unsigned left = LeftColumnsMask(column);
    ForEachRowByte(image, first, count, height, [=](unsigned b) {
        // With column 2, 0xB6 keeps 0x80 on the left while 0x36 shifts to 0x1B, which gives 0x9B.
        return ((b & left) | ((b & ~left) >> 1)) & ~ColumnBit(column);
    });
}

void DeleteGlyphColumn(FontImage& image, int first, int count, CharHeight height, int column) {
    if (!IsColumn(column)) {
        return;
    }
    const unsigned left = LeftColumnsMask(column);
    // The deleted column shifts into a bit that `left` covers and is masked away: with column 2,
    // 0x9B becomes 0xB6.
    ForEachRowByte(image, first, count, height,
                   [=](unsigned b) { return ((b & left) | ((b << 1) & ~left)) & 0xFFu; });
}

void ResizeGlyphs(FontImage& image, int firstRow, CharHeight newHeight) {
    const int from = std::clamp(firstRow, 0, kSlotBytes);
    // The old height is not known here, so rows are taken from the slot as they stand, up to its
    // end: firstRow 30 with newHeight 8 keeps 2 rows.
    const int kept = std::clamp(newHeight, 0, kSlotBytes - from);
    for (GlyphSlot& slot : image.slots) {
        std::copy(slot.begin() + from, slot.begin() + from + kept, slot.begin());
        std::fill(slot.begin() + kept, slot.end(), std::uint8_t{0});
    }
}

}  // namespace korvelin
