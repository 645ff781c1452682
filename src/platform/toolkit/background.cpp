/*
 * Covers the view with one pattern character: Draw fills a single row of cells, which WriteLine
 * repeats down the height.
 */
#include "platform/toolkit/background.h"

namespace tk {

Background::Background(Rect bounds, std::uint8_t pattern) : View(bounds), pattern_(pattern) {}

void Background::Draw() {
    DrawBuffer buffer;
    buffer.FillCells(0, pattern_, MapColor(1), Width());
    WriteLine(0, 0, Width(), Height(), buffer);
}

Palette Background::GetPalette() const {
    return kBackgroundPalette;
}

}  // namespace tk
