/*
 * Changes chosen bytes in a copy of a blank image and checks which span of rows ChangedRows
 * reports, with no span for equal images.
 */
#include "platform/screen/changed_rows.h"

#include <gtest/gtest.h>

#include <vector>

namespace screen {
namespace {

TEST(ChangedRows, FindsTheFirstAndLastRowThatDiffer) {
    const pc::RgbImage blank{4, 10, std::vector<std::uint8_t>(4 * 10 * 3, 0)};
    struct Case {
        std::vector<int> changedBytes;
        std::optional<RowSpan> rows;
    };
    // A row is 4 * 3 = 12 bytes, so byte 5 * 12 + 7 = 67 lies in row 5. Bytes 24 and 95 are the
    // first of row 2 and the last of row 7.
    const std::vector<Case> cases = {
        {{}, std::nullopt},
        {{0}, RowSpan{0, 0}},
        {{4 * 10 * 3 - 1}, RowSpan{9, 9}},
        {{5 * 12 + 7}, RowSpan{5, 5}},
        {{2 * 12, 7 * 12 + 11}, RowSpan{2, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.changedBytes));
        pc::RgbImage changed = blank;
        for (const int at : c.changedBytes) {
            changed.pixels[at] = 1;
        }
        EXPECT_EQ(ChangedRows(blank, changed), c.rows);
    }
}

}  // namespace
}  // namespace screen
