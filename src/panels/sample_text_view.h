// The sample text panel: 21 x 16 cells of running text in the working font, with a block.
#pragma once

#include <array>
#include <cstdint>

#include "platform/toolkit/view.h"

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

class SampleTextView : public tk::View {
  public:
    explicit SampleTextView(tk::Rect bounds);
    ~SampleTextView() override;

    const SampleText& Text() const { return text_; }
    const SampleBlock& Block() const { return block_; }
    std::uint8_t CodeUnderCursor() const;

    // Replaces the whole text (a loaded sample file) and puts the cursor at the top-left.
    void SetText(const SampleText& text);

    void Draw() override;
    tk::Palette GetPalette() const override;
    bool HandleEvent(tk::Event& event) override;
    void SetState(tk::ViewState flag, bool enable) override;

  private:
    // Each returns whether the panel acted; the caller then redraws the panel and its footer.
    bool HandleKey(std::uint16_t keyCode);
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

    SampleText text_{};
    SampleBlock block_;
    bool keepAnchor_ = false;
};

}  // namespace korvelin
