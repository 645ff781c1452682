/*
 * Paints a bordered single-line message, composing each of its three rows in a draw buffer before
 * writing it to the view.
 */
#include "fontops/busy_box.h"

#include <array>
#include <cstdint>

#include "dialogs/frame_row.h"

namespace korvelin {

namespace {

constexpr std::uint8_t kFrameColor = 1;
constexpr std::uint8_t kTextColor = 2;
constexpr std::array<std::uint8_t, 2> kPalette = {71, 72};

}  // namespace

BusyBox::BusyBox(tk::Rect bounds, std::string_view text)
    : View(bounds), text_(text.substr(0, kMaxText)) {}

void BusyBox::Draw() {
    const int width = Width();
    const std::uint8_t frame = MapColor(kFrameColor);
    WriteLine(0, 0, width, 1, FrameRow(kFrameTopRow, frame, width));
    tk::DrawBuffer middle = FrameRow(kFrameMiddleRow, frame, width);
    // Column 0 belongs to the frame's side and column 1 stays blank, which is the left half of
    // kMargin.
    middle.PutText(2, text_, MapColor(kTextColor));
    WriteLine(0, 1, width, 1, middle);
    WriteLine(0, 2, width, 1, FrameRow(kFrameBottomRow, frame, width));
}

tk::Palette BusyBox::GetPalette() const {
    return kPalette;
}

}  // namespace korvelin
