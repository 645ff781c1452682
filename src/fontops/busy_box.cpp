#include "fontops/busy_box.h"

#include <array>
#include <cstdint>

#include "dialogs/frame_glyphs.h"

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
    // Each row is the frame glyph table's left end, fill and right end of one kind of line.
    const auto frameRow = [&](int firstEntry) {
        tk::DrawBuffer line;
        line.FillCells(0, FrameGlyph(firstEntry), frame, 1);
        line.FillCells(1, FrameGlyph(firstEntry + 1), frame, width - 2);
        line.FillCells(width - 1, FrameGlyph(firstEntry + 2), frame, 1);
        return line;
    };
    WriteLine(0, 0, width, 1, frameRow(1));
    tk::DrawBuffer middle = frameRow(4);
    middle.PutText(2, text_, MapColor(kTextColor));
    WriteLine(0, 1, width, 1, middle);
    WriteLine(0, 2, width, 1, frameRow(7));
}

tk::Palette BusyBox::GetPalette() const {
    return kPalette;
}

}  // namespace korvelin
