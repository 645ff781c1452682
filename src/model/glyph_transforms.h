// Bit-image transforms of a block of glyphs, and the change of the height of a whole font.
#pragma once

#include "model/font_image.h"

namespace korvelin {

// A block is the run of codes first..first + count - 1. Every transform works in place on rows
// 0..height - 1 of the block's slots and leaves the rows below them alone. Arguments that reach
// past the image (a block beyond code 255, a height above 32 rows, a row or column outside the
// glyph) are cut to the image or do nothing, so no call can write outside a slot.

void InvertGlyphs(FontImage& image, int first, int count, CharHeight height);
// Pixel column c goes to column 7 - c.
void MirrorGlyphs(FontImage& image, int first, int count, CharHeight height);
// Row r swaps with row height - 1 - r; the middle row of an odd height stays.
void FlipGlyphsVertical(FontImage& image, int first, int count, CharHeight height);
// Every pixel moves one column left; column 0 comes back in at column 7.
void RollGlyphsLeft(FontImage& image, int first, int count, CharHeight height);
// Every row moves up by one; row 0 comes back in at the bottom row.
void RollGlyphsUp(FontImage& image, int first, int count, CharHeight height);

// The row and column operations move only what lies below or right of the editor's cursor.
// A blank row or column opens at the cursor; the bottom row or the right column is lost.
void InsertGlyphRow(FontImage& image, int first, int count, CharHeight height, int row);
void InsertGlyphColumn(FontImage& image, int first, int count, CharHeight height, int column);
// The cursor's row or column closes up; a blank one comes in at the bottom or the right.
void DeleteGlyphRow(FontImage& image, int first, int count, CharHeight height, int row);
void DeleteGlyphColumn(FontImage& image, int first, int count, CharHeight height, int column);

// For all 256 slots: rows firstRow..firstRow + newHeight - 1 become rows 0..newHeight - 1 and
// every row below them is cleared. With firstRow 0 this keeps the top of each glyph.
void ResizeGlyphs(FontImage& image, int firstRow, CharHeight newHeight);

}  // namespace korvelin
