/*
 * Builds a row from three neighbouring glyph entries: width 5 gives one left end, three fills and
 * one right end.
 */
#include "dialogs/frame_row.h"

#include "dialogs/frame_glyphs.h"

namespace korvelin {

tk::DrawBuffer FrameRow(int firstEntry, std::uint8_t attribute, int width) {
    tk::DrawBuffer line;
    line.FillCells(0, FrameGlyph(firstEntry), attribute, 1);
    line.FillCells(1, FrameGlyph(firstEntry + 1), attribute, width - 2);
    line.FillCells(width - 1, FrameGlyph(firstEntry + 2), attribute, 1);
    return line;
}

}  // namespace korvelin
