#include "platform/screen/screen_frame.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "platform/screen/changed_rows.h"

namespace screen {

namespace {

constexpr bool kDrawCursor = true;
constexpr int kCellWidth = 9;

bool SamePhase(pc::BlinkPhase a, pc::BlinkPhase b) {
    return a.cursorOn == b.cursorOn && a.characterOn == b.characterOn;
}

// One area per text row that holds changed cells, from its first changed cell to its last; the
// cells come row by row.
std::vector<Rect> CellAreas(const std::vector<pc::CellPosition>& cells, int characterHeight) {
    std::vector<Rect> areas;
    for (auto cell = cells.begin(); cell != cells.end();) {
        const auto rowEnd =
            std::find_if(cell, cells.end(),
                         [row = cell->row](const pc::CellPosition& c) { return c.row != row; });
        const int first = cell->column;
        const int last = std::prev(rowEnd)->column;
        areas.push_back({first * kCellWidth, cell->row * characterHeight,
                         (last - first + 1) * kCellWidth, characterHeight});
        cell = rowEnd;
    }
    return areas;
}

}  // namespace

ScreenFrame::ScreenFrame()
    : inputs_(std::make_unique<pc::RenderInputs>()),
      captured_(std::make_unique<pc::RenderInputs>()) {}

std::vector<Rect> ScreenFrame::Update(const pc::VgaAdapter& vga, pc::BlinkPhase phase) {
    pc::CaptureRenderInputs(vga, *captured_);
    std::vector<Rect> changed =
        rendered_ && *captured_ == *inputs_ ? UpdateBlink(vga, phase) : RenderWhole(vga, phase);
    std::swap(inputs_, captured_);
    phase_ = phase;
    rendered_ = true;
    return changed;
}

std::vector<Rect> ScreenFrame::UpdateBlink(const pc::VgaAdapter& vga, pc::BlinkPhase phase) {
    if (SamePhase(phase, phase_)) {
        return {};
    }
    const std::vector<pc::CellPosition> cells =
        pc::CellsChangedByBlink(vga, kDrawCursor, phase_, phase);
    pc::RenderCells(vga, phase, kDrawCursor, cells, frame_);
    return CellAreas(cells, vga.crtc.CharacterHeight());
}

std::vector<Rect> ScreenFrame::RenderWhole(const pc::VgaAdapter& vga, pc::BlinkPhase phase) {
    pc::RenderText(vga, phase, kDrawCursor, next_);
    const bool sameSize = rendered_ && next_.width == frame_.width && next_.height == frame_.height;
    std::optional<RowSpan> rows;
    if (sameSize) {
        rows = ChangedRows(frame_, next_);
    }
    std::swap(frame_, next_);
    if (!sameSize) {
        return {Rect{0, 0, frame_.width, frame_.height}};
    }
    if (!rows) {
        return {};
    }
    return {Rect{0, rows->first, frame_.width, rows->last - rows->first + 1}};
}

}  // namespace screen
