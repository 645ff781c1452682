#include "platform/screen/screen_frame.h"

#include <optional>
#include <utility>

#include "platform/pc/changed_cells.h"
#include "platform/screen/cell_areas.h"
#include "platform/screen/changed_rows.h"

namespace screen {

namespace {

constexpr bool kDrawCursor = true;

bool SamePhase(pc::BlinkPhase a, pc::BlinkPhase b) {
    return a.cursorOn == b.cursorOn && a.characterOn == b.characterOn;
}

}  // namespace

ScreenFrame::ScreenFrame()
    : inputs_(std::make_unique<pc::RenderInputs>()),
      captured_(std::make_unique<pc::RenderInputs>()) {}

std::vector<Rect> ScreenFrame::Update(const pc::VgaAdapter& vga, pc::BlinkPhase phase) {
    if (rendered_ && pc::RenderInputsHold(vga, *inputs_)) {
        std::vector<Rect> changed = RenderChangedCells(vga, phase, {});
        phase_ = phase;
        return changed;
    }
    pc::CaptureRenderInputs(vga, *captured_);
    std::vector<Rect> changed;
    if (!rendered_) {
        changed = RenderWhole(vga, phase);
    } else if (pc::CellChanges changes = pc::CellsChangedBetween(*inputs_, *captured_);
               changes.whole) {
        changed = RenderWhole(vga, phase);
    } else {
        changed = RenderChangedCells(vga, phase, changes.cells);
    }
    std::swap(inputs_, captured_);
    phase_ = phase;
    rendered_ = true;
    return changed;
}

std::vector<Rect> ScreenFrame::RenderChangedCells(const pc::VgaAdapter& vga, pc::BlinkPhase phase,
                                                  std::span<const pc::CellPosition> changed) {
    std::vector<pc::CellPosition> cells(changed.begin(), changed.end());
    if (!SamePhase(phase, phase_)) {
        cells = pc::MergeCells(cells, pc::CellsChangedByBlink(vga, kDrawCursor, phase_, phase));
    }
    if (cells.empty()) {
        return {};
    }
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
