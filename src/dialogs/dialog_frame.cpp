/*
 * Paints a dialog's frame in two parts, a title bar on row 0 and a box from row 1 down, reusing
 * one row buffer for each write. The box needs at least three rows of window height before its
 * sides have any.
 */
#include "dialogs/dialog_frame.h"

#include <algorithm>
#include <array>
#include <string>

#include "dialogs/frame_glyphs.h"
#include "model/file_names.h"

namespace korvelin {

namespace {

constexpr std::array<std::uint8_t, 4> kDialogFramePalette = {1, 2, 3, 4};

constexpr std::uint8_t kTitleBarColor = 1;
constexpr std::uint8_t kLineColor = 3;

// The columns that stay blank right of the title.
constexpr int kTitleRightMargin = 2;

// Frame glyph entries of the three kinds of frame line: left end, fill, right end.
constexpr int kTopLine = 1;
constexpr int kSideLine = 4;
constexpr int kBottomLine = 7;

}  // namespace

DialogFrame::DialogFrame(tk::Rect bounds) : tk::Frame(bounds) {}

void DialogFrame::Draw() {
    const int width = Width();
    const std::uint8_t titleBar = MapColor(kTitleBarColor);
    const std::uint8_t line = MapColor(kLineColor);
    tk::DrawBuffer buffer;

    buffer.FillCells(0, ' ', titleBar, width);
    // The extra column subtracted keeps one blank at the left. A width of 48 leaves room for 45
    // characters, and a title that long starts at column 48 - 2 - 45 = 1.
    const int room = std::max(width - kTitleRightMargin - 1, 0);
    const std::string title = UpperCase866(WindowTitle().substr(0, static_cast<std::size_t>(room)));
    buffer.PutText(width - kTitleRightMargin - static_cast<int>(title.size()), title, titleBar);
    WriteLine(0, 0, width, 1, buffer);

    const auto drawLine = [&](int row, int height, int entry) {
        buffer.FillCells(0, FrameGlyph(entry + 1), line, width);
        buffer.PutCharacter(0, FrameGlyph(entry));
        buffer.PutCharacter(width - 1, FrameGlyph(entry + 2));
        WriteLine(0, row, width, height, buffer);
    };
    drawLine(1, 1, kTopLine);
    // One buffer row is repeated for all the side rows: a height of 18 gives 15 rows, 2 to 16,
    // leaving row 17 for the bottom line.
    drawLine(2, Height() - 3, kSideLine);
    drawLine(Height() - 1, 1, kBottomLine);
}

tk::Palette DialogFrame::GetPalette() const {
    return kDialogFramePalette;
}

}  // namespace korvelin
