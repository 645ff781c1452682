// What the front-end's last frame showed of the adapter, and which cells a new look at it changes.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/pc/renderer.h"

namespace pc {

// Everything of the adapter that a frame depends on but the blink phase, as the last look found
// it: the rows on screen of text memory and the two banks shown. A look compares the adapter
// against it and takes the changes in the same pass (a bank whole in one comparison, a row of text
// memory likewise, cell by cell only where they differ), so that it reads the adapter's memory that
// the frame shows and its copy once, and writes only what changed.
class ShownScreen {
  public:
    enum class Change {
        // Only the cells named look different, in the same blink phase: those whose character,
        // attribute or glyph changed (a glyph is the slot of the cell's code in the bank its
        // attribute chooses, as far as the character height shows it), those the cursor left and
        // came to, and the cursor's cell when its shape changed.
        kCells,
        // The first look, or the screen's geometry, its colours or the blink switch changed: any
        // cell may look different.
        kWhole,
    };

    // Takes the adapter's look as the new frame shows it. For kCells, `cells` holds the cells
    // that changed, row by row and left to right; for kWhole it is empty.
    Change Follow(const VgaAdapter& vga, std::vector<CellPosition>& cells);

  private:
    struct Screen {
        int columns = 0;
        int rows = 0;
        int characterHeight = 0;
        bool blinkEnabled = false;
        std::array<std::uint8_t, 16 * 3> colours{};  // red, green, blue of the 16 text colours
        friend bool operator==(const Screen&, const Screen&) = default;
    };
    struct Cursor {
        int row = 0;
        int column = 0;
        int start = 0;
        int end = 0;
        bool visible = false;
        friend bool operator==(const Cursor&, const Cursor&) = default;
    };
    using ChangedCodes = std::array<bool, 2 * kSlotsPerBank>;

    void TakeWhole(const VgaAdapter& vga);
    bool FollowGlyphs(const VgaAdapter& vga, ChangedCodes& changed);
    void FollowText(const VgaAdapter& vga, const ChangedCodes* changedCodes,
                    std::vector<CellPosition>& cells);
    void FollowCursor(const Cursor& now, std::vector<CellPosition>& cells);

    bool followed_ = false;
    Screen screen_;
    Cursor cursor_;
    std::array<std::uint8_t, kTextColumns * kMaxTextRows * 2> text_{};
    // The banks for attribute bit 3 clear, then set.
    std::array<std::array<std::uint8_t, kBankBytes>, 2> banks_{};
};

// The cells of both lists, each once, row by row and left to right; both lists come in that
// order.
std::vector<CellPosition> MergeCells(std::span<const CellPosition> a,
                                     std::span<const CellPosition> b);

}  // namespace pc
