/*
 * Draws a framed grid of the 256 character codes in order, 32 to a row, writing each finished row
 * to the view in turn. The cells hold only codes and colours, so the shapes seen come from the
 * font in the bank.
 */
#include "fontops/char_table_preview.h"

#include <array>
#include <cstdint>

#include "dialogs/frame_row.h"

namespace korvelin {

namespace {

// Dialog colours 24 and 25: the codes (foreground bit 3 clear, bank 0) and the frame.
constexpr std::array<std::uint8_t, 2> kPalette = {24, 25};
// Colour numbers count from 1 in kPalette: 1 gives 24, 2 gives 25.
constexpr std::uint8_t kCodeColor = 1;
constexpr std::uint8_t kFrameColor = 2;

constexpr int kCodesPerRow = 32;
constexpr int kCodeRows = 8;
constexpr int kFirstCodeColumn = 2;

}  // namespace

CharTablePreview::CharTablePreview(tk::Rect bounds) : View(bounds) {}

void CharTablePreview::Draw() {
    const int width = Width();
    const std::uint8_t frame = MapColor(kFrameColor);
    WriteLine(0, 0, width, 1, FrameRow(kFrameTopRow, frame, width));
    const std::uint8_t codeAttribute = MapColor(kCodeColor);
    for (int row = 0; row < kCodeRows; ++row) {
        tk::DrawBuffer line = FrameRow(kFrameMiddleRow, frame, width);
        for (int i = 0; i < kCodesPerRow; ++i) {
            // Row 2 with i at 1 is code 65, in column 3; the last cell is 7 * 32 + 31 = 255, so
            // the cast loses nothing.
            line.FillCells(kFirstCodeColumn + i, static_cast<std::uint8_t>(row * kCodesPerRow + i),
                           codeAttribute, 1);
        }
        WriteLine(0, 1 + row, width, 1, line);
    }
    WriteLine(0, 1 + kCodeRows, width, 1, FrameRow(kFrameBottomRow, frame, width));
}

tk::Palette CharTablePreview::GetPalette() const {
    return kPalette;
}

}  // namespace korvelin
