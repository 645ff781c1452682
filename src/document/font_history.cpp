#include "document/font_history.h"

#include <algorithm>
#include <utility>

#include "model/unicode_table_edit.h"

namespace korvelin {

namespace {

// The lines of slots first..last that hold a set pixel anywhere, counted from the top: below them
// every slot of the range is zero. The slots are laid over one another with OR, line by line,
// which the compiler does many bytes at a time.
int LinesInUse(const FontHalves& glyphs, int first, int last) {
    GlyphSlot any{};
    for (int code = first; code <= last; ++code) {
        const GlyphSlot& slot = SlotOf(glyphs, code);
        for (std::size_t line = 0; line < any.size(); ++line) {
            any[line] |= slot[line];
        }
    }
    int lines = kSlotBytes;
    while (lines > 0 && any[static_cast<std::size_t>(lines - 1)] == 0) {
        --lines;
    }
    return lines;
}

}  // namespace

FontHistory::Step FontHistory::Snapshot(const FontHalves& glyphs, int first, int last) {
    Step step;
    step.first = first;
    step.last = last;
    step.lines = LinesInUse(glyphs, first, last);
    const auto lines = static_cast<std::size_t>(step.lines);
    step.snapshot.resize(static_cast<std::size_t>(last - first + 1) * lines);
    auto to = step.snapshot.begin();
    for (int code = first; code <= last; ++code, to += step.lines) {
        std::copy_n(SlotOf(glyphs, code).begin(), lines, to);
    }
    return step;
}

FontHistory::FontHistory(std::size_t memoryLimit) : memoryLimit_(memoryLimit) {}

void FontHistory::RecordEdit(const FontHalves& glyphs, int first, int last, CharSelection block) {
    dragOpen_ = false;
    Step step = Snapshot(glyphs, first, last);
    step.block = block;
    Push(std::move(step));
}

void FontHistory::RecordDragMove(const FontHalves& glyphs, int first, int last,
                                 CharSelection block) {
    if (dragOpen_) {
        Widen(glyphs, first, last);
        return;
    }
    Step step = Snapshot(glyphs, first, last);
    step.block = block;
    Push(std::move(step));
    dragOpen_ = true;
}

void FontHistory::EndDrag() {
    dragOpen_ = false;
}

void FontHistory::RecordHeightChange(const FontHalves& glyphs, int glyphCount, CharHeight height) {
    dragOpen_ = false;
    Step step = Snapshot(glyphs, 0, glyphCount - 1);
    step.heightChange = true;
    step.height = height;
    Push(std::move(step));
}

void FontHistory::RecordTableChange(const ConsoleFontExtras& extras, int glyph,
                                    CharSelection block) {
    dragOpen_ = false;
    Step step;
    step.first = glyph;
    step.last = glyph;
    step.block = block;
    step.table = std::make_unique<ConsoleFontExtras>();
    ConsoleFontExtras copy = extras;
    copy.upperGlyphs.reset();
    SwapUnicodeTables(*step.table, copy);
    Push(std::move(step));
}

std::optional<RestoredStep> FontHistory::Undo(FontHalves& glyphs, CharHeight& height) {
    dragOpen_ = false;
    if (position_ == 0) {
        return std::nullopt;
    }
    --position_;
    lastSwapped_ = position_;
    return Swap(steps_[position_], glyphs, height);
}

std::optional<RestoredStep> FontHistory::Redo(FontHalves& glyphs, CharHeight& height) {
    dragOpen_ = false;
    if (position_ == steps_.size()) {
        return std::nullopt;
    }
    ++position_;
    lastSwapped_ = position_ - 1;
    return Swap(steps_[position_ - 1], glyphs, height);
}

void FontHistory::TradeTable(std::optional<ConsoleFontExtras>& extras) {
    Step& step = steps_.at(lastSwapped_);
    if (!step.table) {
        return;
    }
    memoryUsed_ -= Cost(step);
    SwapUnicodeTables(*step.table, extras ? *extras : extras.emplace());
    memoryUsed_ += Cost(step);
}

void FontHistory::Restart(bool saved) {
    steps_.clear();
    memoryUsed_ = 0;
    position_ = 0;
    dragOpen_ = false;
    SetSaved(saved);
}

void FontHistory::SetSaved(bool saved) {
    savedAt_ = saved ? std::optional<std::size_t>(position_) : std::nullopt;
    // The moves after a save must not change the state that is now the file's.
    dragOpen_ = false;
}

std::size_t FontHistory::Cost(const Step& step) {
    const std::size_t table = step.table ? sizeof(ConsoleFontExtras) +
                                               step.table->unicodeTable.capacity() +
                                               step.table->psf2HeaderTail.capacity()
                                         : 0;
    return sizeof(Step) + step.snapshot.capacity() + table;
}

void FontHistory::Push(Step step) {
    DropRedoSteps();
    memoryUsed_ += Cost(step);
    steps_.push_back(std::move(step));
    position_ = steps_.size();
    DropOldestWhileOverLimit();
}

// Codes between the old range and the new one are kept too, unchanged, so that the range stays
// one run of slots. The slots the drag has not reached yet are still as they were before it.
void FontHistory::Widen(const FontHalves& glyphs, int first, int last) {
    Step& step = steps_.back();
    const int newFirst = std::min(first, step.first);
    const int newLast = std::max(last, step.last);
    if (newFirst == step.first && newLast == step.last) {
        return;
    }
    FontHalves before = glyphs;
    Restore(step, before);
    Step widened = Snapshot(before, newFirst, newLast);
    widened.block = step.block;
    memoryUsed_ -= Cost(step);
    step = std::move(widened);
    memoryUsed_ += Cost(step);
    DropOldestWhileOverLimit();
}

void FontHistory::DropRedoSteps() {
    while (steps_.size() > position_) {
        memoryUsed_ -= Cost(steps_.back());
        steps_.pop_back();
    }
    if (savedAt_ && *savedAt_ > position_) {
        savedAt_ = std::nullopt;
    }
}

// The newest step always stays: it is the one just made.
void FontHistory::DropOldestWhileOverLimit() {
    while (memoryUsed_ > memoryLimit_ && steps_.size() > 1) {
        memoryUsed_ -= Cost(steps_.front());
        steps_.pop_front();
        --position_;
        if (savedAt_) {
            savedAt_ = *savedAt_ == 0 ? std::nullopt : std::optional<std::size_t>(*savedAt_ - 1);
        }
    }
}

void FontHistory::Restore(const Step& step, FontHalves& glyphs) {
    const auto lines = static_cast<std::size_t>(step.lines);
    auto from = step.snapshot.begin();
    for (int code = step.first; code <= step.last; ++code, from += step.lines) {
        GlyphSlot& slot = SlotOf(glyphs, code);
        std::copy_n(from, lines, slot.begin());
        std::fill(slot.begin() + step.lines, slot.end(), std::uint8_t{0});
    }
}

// The font's state over the step's range becomes the step's snapshot, and the snapshot goes into
// the font. What the step costs follows what its snapshot now holds.
RestoredStep FontHistory::Swap(Step& step, FontHalves& glyphs, CharHeight& height) {
    if (step.table) {
        return {step.first, step.last, false, step.block, true};
    }
    if (LinesInUse(glyphs, step.first, step.last) == step.lines) {
        // Both states use the same lines (an edit seldom changes which): they trade in place.
        auto kept = step.snapshot.begin();
        for (int code = step.first; code <= step.last; ++code, kept += step.lines) {
            GlyphSlot& slot = SlotOf(glyphs, code);
            std::swap_ranges(slot.begin(), slot.begin() + step.lines, kept);
        }
    } else {
        Step other = Snapshot(glyphs, step.first, step.last);
        Restore(step, glyphs);
        memoryUsed_ -= Cost(step);
        step.lines = other.lines;
        step.snapshot = std::move(other.snapshot);
        memoryUsed_ += Cost(step);
    }
    if (step.heightChange) {
        std::swap(height, step.height);
    }
    return {step.first, step.last, step.heightChange, step.block, false};
}

}  // namespace korvelin
