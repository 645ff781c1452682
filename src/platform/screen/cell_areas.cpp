#include "platform/screen/cell_areas.h"

#include <algorithm>
#include <cstdlib>

namespace screen {

namespace {

constexpr int kCellWidth = 9;
// Cells at most this many columns apart join one span, and an area grows down over a span whose
// ends lie at most this many columns from its own. Scaling a cell again costs less than the
// scaler's start on another row of another area, and each area is one more request to the
// window system.
constexpr int kJoinedGap = 4;

struct Span {
    int row = 0;
    int first = 0;
    int last = 0;
};

// Calls `take` with each run of cells on a row that lie at most a few columns apart, in order.
template <typename Take>
void ForEachSpan(std::span<const pc::CellPosition> cells, Take take) {
    if (cells.empty()) {
        return;
    }
    Span span{cells.front().row, cells.front().column, cells.front().column};
    for (const pc::CellPosition& cell : cells.subspan(1)) {
        if (cell.row == span.row && cell.column - span.last <= kJoinedGap) {
            span.last = cell.column;
            continue;
        }
        take(span);
        span = {cell.row, cell.column, cell.column};
    }
    take(span);
}

// Grows the area that ends on the span's top over the same columns by the span's row, or starts a
// new one.
void AddSpan(std::vector<Rect>& areas, const Span& span, int characterHeight) {
    const int top = span.row * characterHeight;
    const int left = span.first * kCellWidth;
    const int right = (span.last + 1) * kCellWidth;
    const auto above = std::find_if(areas.rbegin(), areas.rend(), [&](const Rect& r) {
        return r.y + r.height == top && r.x == left && r.x + r.width == right;
    });
    if (above == areas.rend()) {
        areas.push_back({left, top, right - left, characterHeight});
        return;
    }
    const int x = std::min(above->x, left);
    above->width = std::max(above->x + above->width, right) - x;
    above->x = x;
    above->height += characterHeight;
}

}  // namespace

std::vector<Rect> CellAreas(std::span<const pc::CellPosition> cells, int characterHeight) {
    std::size_t spans = 0;
    ForEachSpan(cells, [&spans](const Span&) { ++spans; });
    std::vector<Rect> areas;
    // One allocation, no larger than the areas can take: a key's list stays of a size the
    // allocator keeps at hand.
    areas.reserve(spans);
    ForEachSpan(cells, [&](const Span& span) { AddSpan(areas, span, characterHeight); });
    return areas;
}

}  // namespace screen
