// Which cells of the text screen look different between two frames of the same blink phase.
#pragma once

#include <span>
#include <vector>

#include "platform/pc/renderer.h"

namespace pc {

// What a frame rendered from one RenderInputs differs in from a frame rendered from another, in
// the same blink phase.
struct CellChanges {
    // The screen's geometry, its colours or the blink switch changed: any cell may look
    // different, and `cells` is empty.
    bool whole = false;
    // Otherwise the cells whose character, attribute or glyph changed (a glyph is the slot of the
    // cell's code in the bank its attribute chooses, as far as the character height shows it),
    // and the cells the cursor left and came to, or whose cursor changed shape. Row by row, left
    // to right.
    std::vector<CellPosition> cells;
};

CellChanges CellsChangedBetween(const RenderInputs& before, const RenderInputs& after);

// The cells of both lists, each once, row by row and left to right; both lists come in that
// order.
std::vector<CellPosition> MergeCells(std::span<const CellPosition> a,
                                     std::span<const CellPosition> b);

}  // namespace pc
