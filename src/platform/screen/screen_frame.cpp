/*
 * Keeps a rendered picture in step with the adapter and reports the areas that changed. Each
 * Update first asks the shown screen what differs, then either draws just the listed cells into
 * the current frame or renders a whole second frame and compares the two.
 */
#include "platform/screen/screen_frame.h"

#include <optional>
#include <utility>
#include <vector>

#include "platform/screen/cell_areas.h"
#include "platform/screen/changed_rows.h"

namespace screen {

namespace {

constexpr bool kDrawCursor = true;

bool SamePhase(pc::BlinkPhase a, pc::BlinkPhase b) {
    return a.cursorOn == b.cursorOn && a.characterOn == b.characterOn;
}

}  // namespace

std::vector<Rect> ScreenFrame::Update(const pc::VgaAdapter& vga, pc::BlinkPhase phase) {
    std::vector<Rect> changed = shown_->Follow(vga, cells_) == pc::ShownScreen::Change::kWhole
                                    ? RenderWhole(vga, phase)
                                    : RenderChangedCells(vga, phase);
    // Set only after rendering, which needs the phase of the last look to find the cells that
    // blinked.
    phase_ = phase;
    rendered_ = true;
    return changed;
}

std::vector<Rect> ScreenFrame::RenderChangedCells(const pc::VgaAdapter& vga, pc::BlinkPhase phase) {
    if (!SamePhase(phase, phase_)) {
        const std::vector<pc::CellPosition> blinking =
            pc::CellsChangedByBlink(vga, kDrawCursor, phase_, phase);
        if (!blinking.empty()) {
            cells_ = pc::MergeCells(cells_, blinking);
        }
    }
    if (cells_.empty()) {
        return {};
    }
    pc::RenderCells(vga, phase, kDrawCursor, cells_, frame_);
    return CellAreas(cells_, vga.crtc.CharacterHeight());
}

std::vector<Rect> ScreenFrame::RenderWhole(const pc::VgaAdapter& vga, pc::BlinkPhase phase) {
    pc::RenderText(vga, phase, kDrawCursor, next_);
    // Rows can only be compared between frames of equal size, and before the swap, while frame_
    // still holds the old picture.
    const bool sameSize = rendered_ && next_.width == frame_.width && next_.height == frame_.height;
    std::optional<RowSpan> rows;
    if (sameSize) {
        rows = ChangedRows(frame_, next_);
    }
    // The old picture's buffer becomes the target of the next whole render.
    std::swap(frame_, next_);
    if (!sameSize) {
        return {Rect{0, 0, frame_.width, frame_.height}};
    }
    if (!rows) {
        return {};
    }
    // The last row is included: rows 16 to 31 make a height of 16.
    return {Rect{0, rows->first, frame_.width, rows->last - rows->first + 1}};
}

}  // namespace screen
