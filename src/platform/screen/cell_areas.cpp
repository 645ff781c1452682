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

std::vector<Span> RowSpans(std::span<const pc::CellPosition> cells) {
    std::vector<Span> spans;
    for (const pc::CellPosition& cell : cells) {
        if (!spans.empty() && spans.back().row == cell.row &&
            cell.column - spans.back().last <= kJoinedGap) {
            spans.back().last = cell.column;
        } else {
            spans.push_back({cell.row, cell.column, cell.column});
        }
    }
    return spans;
}

}  // namespace

std::vector<Rect> CellAreas(std::span<const pc::CellPosition> cells, int characterHeight) {
    std::vector<Rect> areas;
    for (const Span& span : RowSpans(cells)) {
        const int top = span.row * characterHeight;
        const int left = span.first * kCellWidth;
        const int right = (span.last + 1) * kCellWidth;
        const auto above = std::find_if(areas.rbegin(), areas.rend(), [&](const Rect& r) {
            return r.y + r.height == top && r.x == left && r.x + r.width == right;
        });
        if (above == areas.rend()) {
            areas.push_back({left, top, right - left, characterHeight});
            continue;
        }
        const int x = std::min(above->x, left);
        above->width = std::max(above->x + above->width, right) - x;
        above->x = x;
        above->height += characterHeight;
    }
    return areas;
}

}  // namespace screen
