/*
 * Composes one row in a draw buffer: the constructor fills it with blanks, the Put methods lay
 * text over them in colours mapped through the view's palette, and the caller then writes the
 * buffer out.
 */
#include "panels/panel_headers_line.h"

namespace korvelin {

HeaderLine::HeaderLine(const tk::View& view, std::uint8_t fillColor) : view_(view) {
    buffer_.FillCells(0, ' ', view_.MapColor(fillColor), view_.Width());
}

void HeaderLine::Put(int column, std::string_view text, std::uint8_t color) {
    buffer_.PutText(column, text, view_.MapColor(color));
}

void HeaderLine::PutRight(std::string_view text, std::uint8_t color, int margin) {
    Put(view_.Width() - static_cast<int>(text.size()) - margin, text, color);
}

// "~65~ [~41~h]" has 12 characters but shows 8, so in a row 20 wide it starts at column 12.
void HeaderLine::PutHighlightedRight(std::string_view text, std::uint8_t normal,
                                     std::uint8_t highlight) {
    const int column = view_.Width() - static_cast<int>(tk::HighlightedLength(text));
    buffer_.PutHighlightedText(column, text, view_.MapColor(normal), view_.MapColor(highlight));
}

void HeaderLine::PutCharacter(int column, std::uint8_t character, std::uint8_t color) {
    buffer_.PutCharacter(column, character);
    buffer_.PutAttribute(column, view_.MapColor(color));
}

}  // namespace korvelin
