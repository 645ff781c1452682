/*
 * Composes one row of cells in memory, clipping each write to the buffer's width, and hands out
 * part of the row as a span.
 */
#include "platform/toolkit/draw_buffer.h"

#include <algorithm>

namespace tk {

namespace {

constexpr char kHighlightMark = '~';

}  // namespace

std::size_t HighlightedLength(std::string_view text) {
    // Marks take no cell: "~O~K" has 4 characters and 2 marks, so its length is 2.
    return text.size() -
           static_cast<std::size_t>(std::count(text.begin(), text.end(), kHighlightMark));
}

void DrawBuffer::FillAttribute(int at, std::uint8_t attribute, int count) {
    // Both ends are clipped: at -2 with a count of 5, cells 0 to 2 change.
    for (int i = std::max(at, 0); i < std::min(at + count, kWidth); ++i) {
        cells_[static_cast<std::size_t>(i)].attribute = attribute;
    }
}

void DrawBuffer::PutCharacter(int at, std::uint8_t character) {
    if (Inside(at)) {
        cells_[static_cast<std::size_t>(at)].character = character;
    }
}

void DrawBuffer::PutAttribute(int at, std::uint8_t attribute) {
    if (Inside(at)) {
        cells_[static_cast<std::size_t>(at)].attribute = attribute;
    }
}

int DrawBuffer::PutText(int at, std::string_view text, std::uint8_t attribute) {
    int column = at;
    for (const char c : text) {
        if (Inside(column)) {
            cells_[static_cast<std::size_t>(column)] = {static_cast<std::uint8_t>(c), attribute};
        }
        // The column advances for clipped characters too, so the result is the text's full length
        // and not the number of cells stored.
        ++column;
    }
    return column - at;
}

int DrawBuffer::PutHighlightedText(int at, std::string_view text, std::uint8_t normal,
                                   std::uint8_t highlight) {
    int column = at;
    bool highlighted = false;
    for (const char c : text) {
        if (c == kHighlightMark) {
            // A mark without a partner leaves the highlight on to the end of the text.
            highlighted = !highlighted;
            continue;
        }
        if (Inside(column)) {
            cells_[static_cast<std::size_t>(column)] = {static_cast<std::uint8_t>(c),
                                                        highlighted ? highlight : normal};
        }
        ++column;
    }
    return column - at;
}

std::span<const pc::Cell> DrawBuffer::Cells(int from, int count) const {
    const int first = std::clamp(from, 0, kWidth);
    // The lower limit of first makes a negative count give an empty span; from 250 with a count of
    // 10 gives 6 cells.
    const int last = std::clamp(from + count, first, kWidth);
    return std::span<const pc::Cell>(cells_).subspan(static_cast<std::size_t>(first),
                                                     static_cast<std::size_t>(last - first));
}

}  // namespace tk
