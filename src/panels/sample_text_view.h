// The sample text panel: 21 x 16 cells of running text in the working font, with a block.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

#include "panels/document_view.h"

namespace dos {
class Dos;
}
namespace tk {
class Program;
}

namespace korvelin {

inline constexpr int kSampleColumns = 21;
inline constexpr int kSampleRows = 16;
inline constexpr int kSampleBytes = kSampleColumns * kSampleRows;  // the size of a .SMP file

// Row by row, byte kSampleColumns * row + column; 0 is an empty cell.
using SampleText = std::array<std::uint8_t, kSampleBytes>;

// The cursor cell and the anchor cell; the block is the rectangle between them.
struct SampleBlock {
    int cursorX = 0;
    int cursorY = 0;
    int anchorX = 0;
    int anchorY = 0;

    int Left() const { return cursorX < anchorX ? cursorX : anchorX; }
    int Right() const { return cursorX > anchorX ? cursorX : anchorX; }
    int Top() const { return cursorY < anchorY ? cursorY : anchorY; }
    int Bottom() const { return cursorY > anchorY ? cursorY : anchorY; }
    bool SingleCell() const { return cursorX == anchorX && cursorY == anchorY; }
};

// The characters of the table's block stand out in it; a single code of the table fills the
// sample's block, and Enter on a character makes it the table's and goes to the glyph editor.
class SampleTextView : public DocumentView {
  public:
    // The sample files' dialogs run in `program`, whose Shift keys stretch the block, and reach
    // files through `dos`; `glyphEditor` takes the focus for a character to edit.
    SampleTextView(tk::Rect bounds, FontDocument& document, tk::Program& program, dos::Dos& dos,
                   tk::View& glyphEditor);

    const SampleText& Text() const { return text_; }
    const SampleBlock& Block() const { return block_; }
    std::uint8_t CodeUnderCursor() const;
    // The full code 0..511 of the glyph that the code under the cursor shows: in the half shown.
    int GlyphUnderCursor() const;

    // Replaces the whole text (a loaded sample file) and puts the cursor at the top-left.
    void SetText(const SampleText& text);
    // Called whenever the cursor, or the focus that shows it, may have changed: the footer that
    // shows the code under the cursor redraws there.
    void OnCursorShown(std::function<void()> shown) { cursorShown_ = std::move(shown); }

    void DocumentChanged(const DocumentChange& change) override;
    void Draw() override;
    tk::Palette GetPalette() const override;
    bool HandleEvent(tk::Event& event) override;
    void SetState(tk::ViewState flag, bool enable) override;

  private:
    // Each returns whether the panel acted; the caller then redraws the panel and its footer.
    bool HandleKey(std::uint16_t keyCode);
    void HandleMouseDown(const tk::Event& event);
    bool HandleCharacter(std::uint8_t character);
    bool HandleCommand(std::uint16_t command);

    // Insert-only typing in the cursor row; the cursor moves on, the block collapses.
    void TypeCode(std::uint8_t code);
    // Wraps from the end of a row to the next and from the last row to the first; the block
    // collapses to the cursor unless a Shift key is down.
    void MoveSampleCursor(int x, int y);
    // The block's cells row by row get firstCode..lastCode, over and over. A single code also moves
    // the table on to the next code and the cursor past the block.
    void FillSampleBlock(int firstCode, int lastCode);
    // The code under the cursor becomes the table's character, and the glyph editor takes over.
    void EditSampleChar();

    void ReportCursor() const;

    tk::Program& program_;
    dos::Dos& dos_;
    tk::View& glyphEditor_;
    std::function<void()> cursorShown_;
    SampleText text_{};
    SampleBlock block_;
    bool keepAnchor_ = false;
};

}  // namespace korvelin
