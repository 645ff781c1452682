/*
 * Keeps undo and redo as one list of steps, each holding a run of glyph slots. Undo and redo both
 * exchange a step's slots with the font's, so the step then holds what the opposite move needs.
 * position_ counts the steps now applied: those before it can be undone, those from it on redone.
 * For this to work, a change must be recorded before it is made in the font. savedAt_ is the
 * position that matches the file, if it can still be reached.
 */
#include "fontops/font_history.h"

#include <algorithm>
#include <utility>

namespace korvelin {

namespace {

// `last` is included: codes 65 to 67 give three slots.
std::vector<GlyphSlot> SlotsOf(const FontImage& font, int first, int last) {
    return {font.slots.begin() + first, font.slots.begin() + last + 1};
}

}  // namespace

FontHistory::FontHistory(std::size_t memoryLimit) : memoryLimit_(memoryLimit) {}

void FontHistory::RecordEdit(const FontImage& font, int first, int last, CharSelection block) {
    dragOpen_ = false;
    Push({first, last, false, kMaxCharHeight, block, SlotsOf(font, first, last)});
}

void FontHistory::RecordDragMove(const FontImage& font, int first, int last, CharSelection block) {
    // Later moves of a drag join the step its first move pushed, so a single undo takes back the
    // whole drag.
    if (dragOpen_) {
        Widen(font, first, last);
        return;
    }
    Push({first, last, false, kMaxCharHeight, block, SlotsOf(font, first, last)});
    dragOpen_ = true;
}

void FontHistory::EndDrag() {
    dragOpen_ = false;
}

void FontHistory::RecordHeightChange(const FontImage& font, CharHeight height) {
    dragOpen_ = false;
    // `height` is the one before the change, and all slots go with it, so undo brings back both
    // together.
    Push({0, kGlyphCount - 1, true, height, {}, SlotsOf(font, 0, kGlyphCount - 1)});
}

std::optional<RestoredStep> FontHistory::Undo(FontImage& font, CharHeight& height) {
    dragOpen_ = false;
    if (position_ == 0) {
        return std::nullopt;
    }
    --position_;
    return Swap(steps_[position_], font, height);
}

std::optional<RestoredStep> FontHistory::Redo(FontImage& font, CharHeight& height) {
    dragOpen_ = false;
    if (position_ == steps_.size()) {
        return std::nullopt;
    }
    ++position_;
    return Swap(steps_[position_ - 1], font, height);
}

void FontHistory::Restart(bool saved) {
    steps_.clear();
    memoryUsed_ = 0;
    position_ = 0;
    dragOpen_ = false;
    SetSaved(saved);
}

void FontHistory::SetSaved(bool saved) {
    // Nothing is saved at any position when `saved` is false, for instance after a restart with an
    // unsaved font.
    savedAt_ = saved ? std::optional<std::size_t>(position_) : std::nullopt;
    // The moves after a save must not change the state that is now the file's.
    dragOpen_ = false;
}

std::size_t FontHistory::Cost(const Step& step) {
    return sizeof(Step) + step.slots.size() * sizeof(GlyphSlot);
}

void FontHistory::Push(Step step) {
    DropRedoSteps();
    memoryUsed_ += Cost(step);
    steps_.push_back(std::move(step));
    position_ = steps_.size();
    DropOldestWhileOverLimit();
}

// Codes between the old range and the new one are kept too, unchanged, so that the range stays
// one run of slots.
void FontHistory::Widen(const FontImage& font, int first, int last) {
    // An open drag's step is the last one and is applied, because undo, redo and a restart all
    // close the drag.
    Step& step = steps_.back();
    const int newFirst = std::min(first, step.first);
    const int newLast = std::max(last, step.last);
    if (newFirst == step.first && newLast == step.last) {
        return;
    }
    std::vector<GlyphSlot> slots = SlotsOf(font, newFirst, newLast);
    // The font already shows the drag's earlier moves, so the slots saved before them are laid
    // over the fresh copy. Widening 65..66 to 64..66 takes three slots and puts the old two back
    // at index 1.
    std::copy(step.slots.begin(), step.slots.end(), slots.begin() + (step.first - newFirst));
    memoryUsed_ -= Cost(step);
    step.first = newFirst;
    step.last = newLast;
    step.slots = std::move(slots);
    memoryUsed_ += Cost(step);
    DropOldestWhileOverLimit();
}

void FontHistory::DropRedoSteps() {
    while (steps_.size() > position_) {
        memoryUsed_ -= Cost(steps_.back());
        steps_.pop_back();
    }
    // Saved at 5, undone to 3 and then edited: the saved state lay among the dropped steps and no
    // undo or redo leads to it.
    if (savedAt_ && *savedAt_ > position_) {
        savedAt_ = std::nullopt;
    }
}

// The newest step always stays: it is the one just made.
void FontHistory::DropOldestWhileOverLimit() {
    while (memoryUsed_ > memoryLimit_ && steps_.size() > 1) {
        memoryUsed_ -= Cost(steps_.front());
        steps_.pop_front();
        // Positions count from the oldest step, so both move down by one. A saved position of 0,
        // the state before the dropped step, is lost.
        --position_;
        if (savedAt_) {
            savedAt_ = *savedAt_ == 0 ? std::nullopt : std::optional<std::size_t>(*savedAt_ - 1);
        }
    }
}

RestoredStep FontHistory::Swap(Step& step, FontImage& font, CharHeight& height) {
    std::swap_ranges(step.slots.begin(), step.slots.end(), font.slots.begin() + step.first);
    if (step.heightChange) {
        std::swap(height, step.height);
    }
    return {step.first, step.last, step.heightChange, step.block};
}

}  // namespace korvelin
