/*
 * Checks which text cell lies under a pointer position, for a picture that may be offset and
 * scaled within the window. Positions outside the picture, or in an empty one, give no cell.
 */
#include "platform/screen/pointer_cell.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace screen {
namespace {

TEST(PointerCell, CountsCellsInsideThePictureAndNoneOnTheBars) {
    struct Case {
        Rect picture;
        int rows;
        int x;
        int y;
        std::optional<CellPosition> cell;
    };
    // 1920 x 1080: the picture is 1440 wide from x = 240, so a cell is 18 x 43.2 pixels at 25
    // rows and 18 x 21.6 at 50.
    const Rect wide{240, 0, 1440, 1080};
    // Cells here are {column, row}. At x = 257 the offset 17 is still inside the first 18 pixels,
    // and 258 starts column 1. The right edge is exclusive: 1679 is column 79 and 1680 = 240 +
    // 1440 is already on the bar.
    const std::vector<Case> cases = {
        {wide, 25, 240, 0, CellPosition{0, 0}},
        {wide, 25, 257, 43, CellPosition{0, 0}},
        {wide, 25, 258, 44, CellPosition{1, 1}},
        {wide, 25, 1679, 1079, CellPosition{79, 24}},
        {wide, 50, 1679, 1079, CellPosition{79, 49}},
        {wide, 25, 239, 500, std::nullopt},
        {wide, 25, 1680, 500, std::nullopt},
        {wide, 25, 300, -1, std::nullopt},
        {{0, 0, 720, 400}, 25, 719, 399, CellPosition{79, 24}},
        {{0, 0, 0, 0}, 25, 0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y << " at " << c.rows << " rows");
        EXPECT_EQ(CellUnderPointer(c.picture, 80, c.rows, c.x, c.y), c.cell);
    }
}

}  // namespace
}  // namespace screen
