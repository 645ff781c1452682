// The areas of the screen's image, in dots, that a set of changed cells covers.
#pragma once

#include <span>
#include <vector>

#include "platform/pc/renderer.h"
#include "platform/screen/letterbox.h"

namespace screen {

// The cells come row by row, left to right. Cells of a row fewer than a few apart share one area
// (an unchanged cell between costs less to scale again than another area costs to send), and the
// same span on rows one below another makes one area: a panel drawn anew is one rectangle, not
// one per row.
std::vector<Rect> CellAreas(std::span<const pc::CellPosition> cells, int characterHeight);

}  // namespace screen
