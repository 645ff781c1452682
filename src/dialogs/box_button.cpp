#include "dialogs/box_button.h"

#include <algorithm>
#include <utility>

#include "dialogs/frame_glyphs.h"
#include "platform/toolkit/group.h"

namespace korvelin {

namespace {

// Button colour 6 draws the box.
constexpr std::uint8_t kLineColor = 6;

// Frame glyph entries of the button's rows: left end, fill, right end.
constexpr int kTopRow = 10;
constexpr int kTextRow = 13;
constexpr int kBottomRow = 16;

// The bottom row when it lies on the frame's last row: the glyphs that join the button's sides
// and fill with the frame's bottom line.
constexpr std::uint8_t kJoinedLeft = 0xCC;
constexpr std::uint8_t kJoinedFill = 0xD0;
constexpr std::uint8_t kJoinedRight = 0xCD;

// The title keeps two columns from the button's left side.
constexpr int kTitleIndent = 2;

}  // namespace

BoxButton::BoxButton(tk::Rect bounds, std::string title, std::uint16_t command, std::uint8_t flags)
    : tk::Button(bounds, std::move(title), command, flags) {}

void BoxButton::Draw() {
    const int width = Width();
    const std::uint8_t line = MapColor(kLineColor);
    const std::uint8_t text = MapColor(TextColorIndex());
    tk::DrawBuffer buffer;

    const auto drawEdges = [&](int row, std::uint8_t left, std::uint8_t fill, std::uint8_t right) {
        buffer.FillCells(0, fill, line, width);
        buffer.PutCharacter(0, left);
        buffer.PutCharacter(width - 1, right);
        WriteLine(0, row, width, 1, buffer);
    };

    drawEdges(0, FrameGlyph(kTopRow), FrameGlyph(kTopRow + 1), FrameGlyph(kTopRow + 2));

    buffer.FillCells(0, FrameGlyph(kTextRow), line, 1);
    buffer.FillCells(1, ' ', text, width - 2);
    const int length = static_cast<int>(Title().size());
    const int at = (Flags() & tk::kButtonLeftJust) != 0
                       ? kTitleIndent
                       : std::max((width - length) / 2, kTitleIndent);
    buffer.PutText(at, Title(), text);
    buffer.FillCells(width - 1, FrameGlyph(kTextRow + 2), line, 1);
    WriteLine(0, 1, width, 1, buffer);

    const bool onFrameBottom = Owner() != nullptr && GetBounds().b.y == Owner()->Height();
    if (onFrameBottom) {
        drawEdges(2, kJoinedLeft, kJoinedFill, kJoinedRight);
    } else {
        drawEdges(2, FrameGlyph(kBottomRow), FrameGlyph(kBottomRow + 1),
                  FrameGlyph(kBottomRow + 2));
    }
}

}  // namespace korvelin
