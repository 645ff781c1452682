/*
 * Draws a window's border and title in three writes: the top line, the rows between, and the
 * bottom line. One buffer serves them all, so it is refilled before each write. The Active state
 * selects line style and colours, and the title is fetched from the owner at each drawing.
 */
#include "platform/toolkit/frame.h"

#include "platform/toolkit/window.h"

namespace tk {

namespace {

// Box-drawing characters of code page 866: corners, then the horizontal and vertical lines.
struct BoxLines {
    std::uint8_t topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};
constexpr BoxLines kSingleLines = {0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3};
constexpr BoxLines kDoubleLines = {0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA};

// Colour indices of the frame's palette.
constexpr std::uint8_t kPassiveLines = 1;
constexpr std::uint8_t kPassiveTitle = 2;
constexpr std::uint8_t kActiveLines = 3;
constexpr std::uint8_t kActiveTitle = 4;

}  // namespace

Frame::Frame(Rect bounds) : View(bounds) {}

void Frame::Draw() {
    const bool active = GetState(ViewState::Active);
    const BoxLines& lines = active ? kDoubleLines : kSingleLines;
    const std::uint8_t lineColor = MapColor(active ? kActiveLines : kPassiveLines);
    const int width = Width();
    DrawBuffer buffer;

    buffer.FillCells(0, lines.horizontal, lineColor, width);
    // PutCharacter leaves the attribute alone, so corners keep the line colour from the fill.
    buffer.PutCharacter(0, lines.topLeft);
    buffer.PutCharacter(width - 1, lines.topRight);
    // Four columns stay free for two corners and a blank on each side of the title; at width 20 a
    // title is cut to 16 characters, and at 4 or less none is shown.
    const std::string_view title = WindowTitle().substr(0, width > 4 ? width - 4 : 0);
    if (!title.empty()) {
        const int at = (width - static_cast<int>(title.size())) / 2;
        const std::uint8_t titleColor = MapColor(active ? kActiveTitle : kPassiveTitle);
        // With width 20 and a 5-character title, at is 7, so the blanks fall in columns 6 and 12.
        buffer.FillCells(at - 1, ' ', titleColor, static_cast<int>(title.size()) + 2);
        buffer.PutText(at, title, titleColor);
    }
    WriteLine(0, 0, width, 1, buffer);

    buffer.FillCells(0, ' ', lineColor, width);
    buffer.PutCharacter(0, lines.vertical);
    buffer.PutCharacter(width - 1, lines.vertical);
    WriteLine(0, 1, width, Height() - 2, buffer);

    buffer.FillCells(0, lines.horizontal, lineColor, width);
    buffer.PutCharacter(0, lines.bottomLeft);
    buffer.PutCharacter(width - 1, lines.bottomRight);
    WriteLine(0, Height() - 1, width, 1, buffer);
}

Palette Frame::GetPalette() const {
    return kFramePalette;
}

void Frame::SetState(ViewState flag, bool enable) {
    // The base class goes first so that Draw finds the new state.
    View::SetState(flag, enable);
    if (flag == ViewState::Active) {
        DrawView();
    }
}

std::string_view Frame::WindowTitle() const {
    // The cast gives null both without an owner and for an owner that is not a Window.
    const auto* window = dynamic_cast<const Window*>(Owner());
    return window != nullptr ? std::string_view(window->Title()) : std::string_view();
}

}  // namespace tk
