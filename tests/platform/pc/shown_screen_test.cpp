/*
 * Checks that ShownScreen tells exactly which cells look different since it last saw the adapter,
 * or that the whole screen must be drawn again. The tests use a fresh machine for each case, call
 * Follow once to take the starting look, change something and call Follow again. The main test
 * also patches an earlier frame with the cells named and compares it with a full render, which
 * shows that no cell was missed. The last test covers MergeCells, which joins two such cell lists.
 */
#include "platform/pc/shown_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/pc/machine.h"
#include "support/busy_screen.h"

namespace {

constexpr pc::BlinkPhase kBothOn{true, true};

using testsupport::FillBusyScreen;

// The cells that show `code` from the bank that attribute bit 3 `bankBit` chooses.
std::vector<pc::CellPosition> CellsShowing(const pc::Machine& machine, std::uint8_t code,
                                           bool bankBit) {
    // Filled row by row from the top left, because the tests compare this list with the one from
    // Follow as vectors, where order counts.
    std::vector<pc::CellPosition> cells;
    // The row count comes from the CRTC, so cells stored below the visible rows are left out even
    // if they hold the code.
    for (int row = 0; row < machine.Vga().crtc.Rows(); ++row) {
        for (int column = 0; column < 80; ++column) {
            const pc::Cell cell = machine.Vga().text.At(row, column);
            if (cell.character == code && ((cell.attribute & 0x08) != 0) == bankBit) {
                cells.push_back({row, column});
            }
        }
    }
    return cells;
}

// One change to a busy screen and what must follow from it. When `whole` is set the `cells`
// function is not called, and when `cells` is null only the rendered frame is judged.
struct Case {
    std::string what;
    std::function<void(pc::Machine&)> change;
    // The cells expected, or nothing to check but the frame; empty when the screen goes whole.
    std::function<std::vector<pc::CellPosition>(const pc::Machine&)> cells;
    bool whole = false;
};

// Rendering the cells named into the frame before the change gives the frame a full render
// gives after it, and they are exactly the cells whose look can have changed; the look takes the
// change, so that the next one finds nothing.
TEST(ShownScreen, NamesTheCellsThatLookDifferent) {
    using Cells = std::vector<pc::CellPosition>;
    const std::vector<Case> cases = {
        {"nothing", [](pc::Machine&) {}, [](const pc::Machine&) { return Cells{}; }},
        {"a character and an attribute",
         [](pc::Machine& m) {
             // Written last cell first, while the list expected is in screen order: the result
             // follows position, not the order of writing.
             m.Vga().text.PutCharacter(24, 79, 'q');
             m.Vga().text.PutAttribute(0, 0, 0x71);
         },
         [](const pc::Machine&) {
             return Cells{{0, 0}, {24, 79}};
         }},
        {"a glyph of bank 0: every cell showing it from bank 0",
         [](pc::Machine& m) { m.Vga().generator.Slot(0, 65)[3] ^= 0x81; },
         [](const pc::Machine& m) { return CellsShowing(m, 65, false); }},
        {"a glyph of bank 1: every cell showing it from bank 1",
         [](pc::Machine& m) { m.Vga().generator.Slot(1, 200)[0] ^= 1; },
         [](const pc::Machine& m) { return CellsShowing(m, 200, true); }},
        {"a glyph line below the character height",
         [](pc::Machine& m) { m.Vga().generator.Slot(0, 65)[20] ^= 1; },
         [](const pc::Machine&) { return Cells{}; }},
        {"a glyph of bank 2, not shown",
         [](pc::Machine& m) { m.Vga().generator.Slot(2, 65)[4] ^= 1; },
         [](const pc::Machine&) { return Cells{}; }},
        {"a cell of a row below the screen",
         [](pc::Machine& m) { m.Vga().text.PutCharacter(30, 0, 'q'); },
         [](const pc::Machine&) { return Cells{}; }},
        {"the cursor moved", [](pc::Machine& m) { m.Video().SetCursorPosition(0, 24, 0); },
         [](const pc::Machine&) {
             // The cursor stands at row 5, column 6 on the busy screen. Moving it alters two
             // cells, the one it leaves and the one it enters.
             return Cells{{5, 6}, {24, 0}};
         }},
        {"the cursor's shape", [](pc::Machine& m) { m.Video().SetCursorShape(0x0207); },
         [](const pc::Machine&) {
             return Cells{{5, 6}};
         }},
        {"the cursor hidden", [](pc::Machine& m) { m.Video().SetCursorShape(0x2000); },
         [](const pc::Machine&) {
             return Cells{{5, 6}};
         }},
        {"the cursor moved off the screen",
         [](pc::Machine& m) { m.Video().SetCursorPosition(0, 30, 0); },
         [](const pc::Machine&) {
             // Row 30 is not on the screen, so only the cell the cursor left is named.
             return Cells{{5, 6}};
         }},
        {"a cell changed and the cursor moved onto it",
         [](pc::Machine& m) {
             m.Vga().text.PutCharacter(9, 9, 'x');
             m.Video().SetCursorPosition(0, 9, 9);
         },
         [](const pc::Machine&) {
             // The cell at 9, 9 changes for two reasons, its character and the cursor, yet must be
             // listed once.
             return Cells{{5, 6}, {9, 9}};
         }},
        {"the banks shown", [](pc::Machine& m) { m.Video().SetCharacterMapSelect(0x00); }, nullptr},
        {"a whole new font in bank 0",
         [](pc::Machine& m) {
             // Inverting the top line alters all 256 glyphs whatever they held, so a great many
             // cells change at once and the result must still be a list of cells, not kWhole.
             for (int code = 0; code < 256; ++code) {
                 m.Vga().generator.Slot(0, code)[0] ^= 0xFF;
             }
         },
         nullptr},
        {"a palette register", [](pc::Machine& m) { m.Video().SetPaletteRegister(3, 9); }, nullptr,
         true},
        {"a DAC register in use",
         [](pc::Machine& m) {
             m.Vga().dac.SetRegister(7, {1, 2, 3});
         },
         nullptr, true},
        {"a DAC register no palette register names",
         [](pc::Machine& m) {
             m.Vga().dac.SetRegister(200, {1, 2, 3});
         },
         [](const pc::Machine&) { return Cells{}; }},
        {"the blink switch", [](pc::Machine& m) { m.Video().SetBlinkMode(0); }, nullptr, true},
        {"the rows", [](pc::Machine& m) { m.Video().LoadRom8x8(0); }, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pc::Machine machine;
        FillBusyScreen(machine);
        pc::ShownScreen shown;
        // A leftover entry goes in first, so that the check below proves Follow empties the
        // caller's list when it answers kWhole.
        std::vector<pc::CellPosition> cells = {{1, 1}};
        // The first Follow has no earlier look to compare with, hence kWhole. It has to run before
        // the change, because it sets the look that the second call compares against.
        ASSERT_EQ(shown.Follow(machine.Vga(), cells), pc::ShownScreen::Change::kWhole);
        EXPECT_TRUE(cells.empty());
        pc::RgbImage frame;
        // Drawn before the change, so this frame is out of date in just the cells that the second
        // Follow has to name.
        pc::RenderText(machine.Vga(), kBothOn, true, frame);
        c.change(machine);

        const pc::ShownScreen::Change change = shown.Follow(machine.Vga(), cells);
        EXPECT_EQ(change == pc::ShownScreen::Change::kWhole, c.whole);
        if (c.whole) {
            EXPECT_TRUE(cells.empty());
        } else {
            if (c.cells) {
                EXPECT_EQ(cells, c.cells(machine));
            }
            // Only the named cells are redrawn into the old frame. A cell missing from the list
            // would keep its old dots and make the frame differ from the full render, a check that
            // also covers cases with no expected list.
            pc::RenderCells(machine.Vga(), kBothOn, true, cells, frame);
            pc::RgbImage full;
            pc::RenderText(machine.Vga(), kBothOn, true, full);
            EXPECT_EQ(frame, full);
        }
        // Nothing changed since the last call, so the answer is kCells with an empty list, after a
        // whole redraw too. A look that had not been updated would report the same change again.
        EXPECT_EQ(shown.Follow(machine.Vga(), cells), pc::ShownScreen::Change::kCells);
        EXPECT_EQ(cells, Cells{});
    }
}

// At every character height a glyph's change is seen on its last line shown and not below it:
// the lines of short characters are compared under masks, those of tall ones one by one.
TEST(ShownScreen, ComparesTheGlyphLinesEveryHeightShows) {
    for (const int height : {4, 8, 9, 14, 16, 17, 20, 32}) {
        for (const int line : {height - 1, height}) {
            SCOPED_TRACE("height " + std::to_string(height) + ", line " + std::to_string(line));
            pc::Machine machine;
            FillBusyScreen(machine);
            // All glyphs start as the same 0x3C pattern, so flipping the two outer dots of one
            // line (0x3C to 0xBD) touches only glyph 65.
            std::vector<std::uint8_t> font(static_cast<std::size_t>(height) * pc::kSlotsPerBank,
                                           0x3C);
            machine.Video().LoadUserFontRecalculate(font, 0, static_cast<std::uint8_t>(height), 0,
                                                    pc::kSlotsPerBank);
            // Loading the font changes the character height. That has to happen before the first
            // Follow, or the second would have more than the glyph to report.
            ASSERT_EQ(machine.Vga().crtc.CharacterHeight(), height);
            pc::ShownScreen shown;
            std::vector<pc::CellPosition> cells;
            ASSERT_EQ(shown.Follow(machine.Vga(), cells), pc::ShownScreen::Change::kWhole);
            // A line past the end of the slot has no byte to flip. Nothing is changed then, and
            // the empty list is still the right answer.
            if (line < pc::kSlotBytes) {
                machine.Vga().generator.Slot(0, 65)[static_cast<std::size_t>(line)] ^= 0x81;
            }
            ASSERT_EQ(shown.Follow(machine.Vga(), cells), pc::ShownScreen::Change::kCells);
            const std::vector<pc::CellPosition> showing =
                line < height ? CellsShowing(machine, 65, false) : std::vector<pc::CellPosition>{};
            EXPECT_EQ(cells, showing);
        }
    }
}

TEST(MergeCells, KeepsEachCellOnceInScreenOrder) {
    // Both lists are already in screen order and share the cell 1, 0, so seven entries merge into
    // six.
    const std::vector<pc::CellPosition> a = {{0, 5}, {1, 0}, {3, 2}};
    const std::vector<pc::CellPosition> b = {{0, 1}, {1, 0}, {2, 79}, {3, 3}};
    EXPECT_EQ(pc::MergeCells(a, b),
              (std::vector<pc::CellPosition>{{0, 1}, {0, 5}, {1, 0}, {2, 79}, {3, 2}, {3, 3}}));
    // An empty list adds nothing and the other comes back unchanged.
    EXPECT_EQ(pc::MergeCells({}, b), b);
}

}  // namespace
