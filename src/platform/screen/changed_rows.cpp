/*
 * Narrows the change to a span of rows by comparing whole rows, first from the top and then from
 * the bottom.
 */
#include "platform/screen/changed_rows.h"

#include <algorithm>
#include <cstddef>

namespace screen {

std::optional<RowSpan> ChangedRows(const pc::RgbImage& before, const pc::RgbImage& after) {
    const auto rowBytes = static_cast<std::ptrdiff_t>(after.width) * 3;
    auto differs = [&](int row) {
        const auto start = static_cast<std::ptrdiff_t>(row) * rowBytes;
        return !std::equal(after.pixels.begin() + start, after.pixels.begin() + start + rowBytes,
                           before.pixels.begin() + start);
    };
    int first = 0;
    while (first < after.height && !differs(first)) {
        ++first;
    }
    if (first == after.height) {
        return std::nullopt;
    }
    // Needs no lower bound: row `first` is known to differ, so the search stops there at the
    // latest.
    int last = after.height - 1;
    while (!differs(last)) {
        --last;
    }
    return RowSpan{first, last};
}

}  // namespace screen
