/*
 * Checks how a list of cells and a row height become pixel rectangles. Each case hands its cells
 * to CellAreas and compares the whole vector, so the order of the areas counts as well as their
 * sizes. The cells in the table are listed by row and then by column.
 */
#include "platform/screen/cell_areas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry_printing.h"

namespace screen {
namespace {

TEST(CellAreas, JoinNeighboursOnARowAndEqualSpansOnRowsBelow) {
    using Cells = std::vector<pc::CellPosition>;
    struct Case {
        std::string what;
        Cells cells;
        int height;
        std::vector<Rect> areas;
    };
    // Cells are {row, column} and a column is 9 pixels wide: {2, 3} at height 16 gives x = 3 * 9 =
    // 27, y = 2 * 16 = 32. Columns 1 and 5 give one area of 5 * 9 = 45, with the three columns
    // between them included.
    const std::vector<Case> cases = {
        {"none", {}, 16, {}},
        {"one cell", {{2, 3}}, 16, {{27, 32, 9, 16}}},
        {"four columns apart: one area", {{0, 1}, {0, 5}}, 16, {{9, 0, 45, 16}}},
        {"five columns apart: two", {{0, 1}, {0, 6}}, 16, {{9, 0, 9, 16}, {54, 0, 9, 16}}},
        {"the same span on three rows",
         {{4, 10}, {4, 11}, {5, 10}, {5, 11}, {6, 10}, {6, 11}},
         8,
         {{90, 32, 18, 24}}},
        {"a row between breaks the area", {{4, 10}, {6, 10}}, 8, {{90, 32, 9, 8}, {90, 48, 9, 8}}},
        {"another span on the row below starts another area",
         {{1, 0}, {1, 1}, {2, 0}},
         14,
         {{0, 14, 18, 14}, {0, 28, 9, 14}}},
        {"two panels side by side, each its own area",
         {{7, 2}, {7, 40}, {8, 2}, {8, 40}, {9, 40}},
         16,
         {{18, 112, 9, 32}, {360, 112, 9, 48}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CellAreas(c.cells, c.height), c.areas);
    }
}

}  // namespace
}  // namespace screen
