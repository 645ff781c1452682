// The working font's history: a snapshot of what each change touched, for undo and redo.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "document/char_selection.h"
#include "document/font_halves.h"
#include "model/console_font.h"
#include "model/font_image.h"

namespace korvelin {

// What an undo or a redo gave back, so that the workspace can install it and show it.
struct RestoredStep {
    // The glyph codes 0..511 the step touched; an edit lies within one half.
    int first = 0;
    int last = 0;
    // A height change resizes the editor; any other step leaves the height alone.
    bool heightChanged = false;
    // The table's block in the half of the edit when it was made; a height change collapses it to
    // code 0 instead.
    CharSelection block;
    // A change of the Unicode table, of the glyph first (= last); no glyph changed.
    bool tableChanged = false;
};

// Slots are counted by glyph code 0..511 over both halves of the font. Each step keeps the slots it
// touched and the height as they are on its far side: before the
// change while the step can be undone, after it once it has been. Undo and redo both trade that
// snapshot for the font's state, so a step costs one copy of its slots, never two.
class FontHistory {
  public:
    // Enough for thousands of steps on a whole font (8 KiB each); the oldest go first beyond it.
    static constexpr std::size_t kMemoryLimit = std::size_t{64} << 20;

    explicit FontHistory(std::size_t memoryLimit = kMemoryLimit);

    // Call before `glyphs` change in slots first..last: the change becomes a step of its own, and
    // the steps that could be redone are dropped.
    void RecordEdit(const FontHalves& glyphs, int first, int last, CharSelection block);
    // As RecordEdit for one move of a Shift drag: the moves of one drag, up to EndDrag, make one
    // step. Another change, an undo, a redo or a save between two moves closes it.
    void RecordDragMove(const FontHalves& glyphs, int first, int last, CharSelection block);
    void EndDrag();
    // Call before a new height replaces `glyphs` and `height`: the slots of all `glyphCount`
    // glyphs make the step.
    void RecordHeightChange(const FontHalves& glyphs, int glyphCount, CharHeight height);
    // Call before the Unicode table of `extras` changes for glyph `glyph` (0..511): the table and
    // the header that announces it make the step.
    void RecordTableChange(const ConsoleFontExtras& extras, int glyph, CharSelection block);

    // Takes the font back over the last step, or forward over the next one; nothing when there
    // is none. A step of the Unicode table leaves the glyphs alone: TradeTable then takes it.
    std::optional<RestoredStep> Undo(FontHalves& glyphs, CharHeight& height);
    std::optional<RestoredStep> Redo(FontHalves& glyphs, CharHeight& height);
    // After an Undo or a Redo that gave back a change of the Unicode table: the table of that
    // step and the one of `extras` (made when there are none) trade places.
    void TradeTable(std::optional<ConsoleFontExtras>& extras);

    // A new document: no steps. `saved` tells whether the font now is the one in its file.
    void Restart(bool saved);
    // The font now is the one in its file (`saved`), or no state of the history is.
    void SetSaved(bool saved);
    // Whether the font is as it was when last saved or loaded.
    bool AtSavedState() const { return savedAt_ == position_; }

    std::size_t UndoCount() const { return position_; }
    std::size_t RedoCount() const { return steps_.size() - position_; }
    // What the steps take: their snapshots and their own records.
    std::size_t MemoryUsed() const { return memoryUsed_; }

  private:
    // The snapshot keeps the first `lines` lines of each slot first..last, slot after slot: the
    // lines below are zero in that state (a font keeps the lines past its height zero), so a step
    // costs about the lines in use of the slots it touched, not whole 32-byte slots.
    struct Step {
        int first = 0;
        int last = 0;
        bool heightChange = false;
        CharHeight height = kMaxCharHeight;  // kept by a height change only
        CharSelection block;
        int lines = 0;
        std::vector<std::uint8_t> snapshot;
        // A change of the Unicode table keeps the table and its header, no glyphs.
        std::unique_ptr<ConsoleFontExtras> table;
    };

    static Step Snapshot(const FontHalves& glyphs, int first, int last);
    static std::size_t Cost(const Step& step);
    void Push(Step step);
    // The open drag's step grows to cover first..last too, with those slots as `glyphs` has them.
    void Widen(const FontHalves& glyphs, int first, int last);
    void DropRedoSteps();
    void DropOldestWhileOverLimit();
    // Puts the step's snapshot into the font over the step's range.
    static void Restore(const Step& step, FontHalves& glyphs);
    // The step's snapshot and the font's state trade places.
    RestoredStep Swap(Step& step, FontHalves& glyphs, CharHeight& height);

    std::size_t memoryLimit_;
    std::size_t memoryUsed_ = 0;
    // steps_[0..position_) can be undone, steps_[position_..) redone.
    std::deque<Step> steps_;
    std::size_t position_ = 0;
    // The step the last undo or redo went over.
    std::size_t lastSwapped_ = 0;
    // The position whose state is the file's; none when no state left in the history is.
    std::optional<std::size_t> savedAt_ = 0;
    // The last step is the drag under way, and its next move joins it.
    bool dragOpen_ = false;
};

}  // namespace korvelin
