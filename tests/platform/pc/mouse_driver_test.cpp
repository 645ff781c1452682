/*
 * Exercises the text-mode mouse driver, which draws its cursor straight into a TextMemory. The
 * front-end side connects the mouse, moves it, presses buttons and scrolls; the program side
 * resets, shows or hides the cursor, sets ranges and reads status or gets events. Both sides share
 * the position, the button state and the cell under the cursor. A mouse must be connected before
 * Reset finds one.
 */
#include "platform/pc/mouse_driver.h"

#include <gtest/gtest.h>

#include <vector>

namespace pc {
namespace {

constexpr Cell kPainted{'A', 0x1E};
// The default masks keep the character, the blink and the bright bit are cleared and the
// colours inverted: 1Eh becomes 61h.
constexpr Cell kUnderCursor{'A', 0x61};

class MouseDriverTest : public testing::Test {
  protected:
    MouseDriverTest() {
        text.Fill(kPainted);
        // Connecting comes first, since Reset reports 0 while no mouse is there. Each test then
        // starts with a hidden cursor.
        mouse.Connect();
        mouse.Reset();
    }

    // Must stay declared before the driver, which is constructed from it and draws into it.
    TextMemory text;
    MouseDriver mouse{text};
};

TEST_F(MouseDriverTest, NoMouseIsFoundUntilTheFrontEndConnectsOne) {
    TextMemory other;
    other.Fill(kPainted);
    MouseDriver absent{other};
    EXPECT_EQ(absent.Reset(), 0);
    absent.ShowCursor();
    absent.MoveToCell(3, 3);
    EXPECT_EQ(other.At(3, 3), kPainted);
    EXPECT_EQ(mouse.Reset(), 3);
}

TEST_F(MouseDriverTest, TheCursorInvertsItsCellOnlyWhileShownAndGivesItBackWhenItLeaves) {
    mouse.MoveToCell(10, 5);
    // MoveToCell takes column then row, while At takes row then column, so cell (10, 5) is read as
    // At(5, 10).
    EXPECT_EQ(text.At(5, 10), kPainted) << "hidden after the reset";
    mouse.ShowCursor();
    // Clearing the bright bit turns 1Eh into 16h, and inverting both colours (exclusive or with
    // 77h) gives 61h.
    EXPECT_EQ(text.At(5, 10), kUnderCursor);
    mouse.MoveToCell(11, 5);
    EXPECT_EQ(text.At(5, 10), kPainted);
    EXPECT_EQ(text.At(5, 11), kUnderCursor);
    mouse.HideCursor();
    EXPECT_EQ(text.At(5, 11), kPainted);
    mouse.ShowCursor();
    EXPECT_EQ(text.At(5, 11), kUnderCursor);
}

TEST_F(MouseDriverTest, HidesNestAndShowsDoNotGoPastVisible) {
    mouse.MoveToCell(2, 2);
    mouse.ShowCursor();
    // The second show changes nothing because the cursor is already visible, so a single hide is
    // enough to remove it.
    mouse.ShowCursor();
    mouse.HideCursor();
    EXPECT_EQ(text.At(2, 2), kPainted) << "one show too many is not counted";
    mouse.ShowCursor();
    mouse.HideCursor();
    mouse.HideCursor();
    mouse.ShowCursor();
    EXPECT_EQ(text.At(2, 2), kPainted) << "two hides need two shows";
    mouse.ShowCursor();
    EXPECT_EQ(text.At(2, 2), kUnderCursor);
}

TEST_F(MouseDriverTest, ACellThatTheProgramRedrewUnderTheCursorKeepsTheProgramsDrawing) {
    mouse.MoveToCell(4, 4);
    mouse.ShowCursor();
    const Cell drawn{'B', 0x70};
    // The program writes over the cursor's cell. When the cursor leaves, putting back the cell
    // saved earlier would wipe out this drawing, so the new content must stay.
    text.Put(4, 4, drawn);
    mouse.MoveToCell(5, 4);
    EXPECT_EQ(text.At(4, 4), drawn);
}

TEST_F(MouseDriverTest, TheCursorWaitsForTheFirstMove) {
    mouse.ShowCursor();
    EXPECT_EQ(text.At(12, 40), kPainted);
    mouse.MoveToCell(40, 12);
    EXPECT_EQ(text.At(12, 40), kUnderCursor);
}

TEST_F(MouseDriverTest, MasksOfTheProgramShapeTheCursor) {
    mouse.MoveToCell(0, 0);
    // The first mask is ANDed with the cell and clears it; the second is then XORed in. Its low
    // byte DBh becomes the character and its high byte 4Fh the attribute.
    mouse.SetTextCursor(0x0000, 0x4FDB);
    mouse.ShowCursor();
    EXPECT_EQ(text.At(0, 0), (Cell{0xDB, 0x4F}));
}

TEST_F(MouseDriverTest, RangesHoldThePointer) {
    // Ranges are in mouse units, eight to a cell, so 79 * 8 = 632 is the last column of 80.
    mouse.SetHorizontalRange(0, 79 * 8);
    mouse.SetVerticalRange(0, 24 * 8);
    mouse.MoveToCell(200, 100);
    EXPECT_EQ(mouse.Column(), 79);
    EXPECT_EQ(mouse.Row(), 24);
    mouse.SetVerticalRange(0, 9 * 8);
    EXPECT_EQ(mouse.Row(), 9) << "a narrower range moves the pointer into it";
    mouse.MoveToCell(-3, -3);
    EXPECT_EQ(mouse.Status().x, 0);
}

TEST_F(MouseDriverTest, StatusAndButtonCountsFollowTheHardware) {
    mouse.MoveToCell(7, 3);
    mouse.Press(kLeftButton);
    MouseStatus status = mouse.Status();
    EXPECT_EQ(status.buttons, kLeftButton);
    // Column 7 gives 7 * 8 = 56 and row 3 gives 24.
    EXPECT_EQ(status.x, 56);
    EXPECT_EQ(status.y, 24);
    mouse.Release(kLeftButton);
    mouse.Press(kLeftButton);
    mouse.Release(kLeftButton);
    // Reading the presses clears their count but leaves the releases, which are counted apart, at
    // 2.
    const MouseButtonInfo pressed = mouse.PressInfo(kLeftButton);
    EXPECT_EQ(pressed.count, 2);
    EXPECT_EQ(mouse.PressInfo(kLeftButton).count, 0) << "the count starts again";
    EXPECT_EQ(mouse.ReleaseInfo(kLeftButton).count, 2);
    mouse.Scroll(-2);
    mouse.Scroll(-1);
    // Wheel steps add up between reads, -2 and -1 making -3, and reading the status sets them back
    // to 0.
    EXPECT_EQ(mouse.Status().wheel, -3);
    EXPECT_EQ(mouse.Status().wheel, 0);
}

TEST_F(MouseDriverTest, TheHandlerHearsWhatItsMaskAsksFor) {
    std::vector<MouseEvent> heard;
    // Moves and the right button are not in the mask, so five actions below give three events.
    mouse.SetEventHandler(kLeftPressed | kLeftReleased | kWheelMoved,
                          [&](const MouseEvent& event) { heard.push_back(event); });
    mouse.MoveToCell(1, 1);
    mouse.Press(kRightButton);
    mouse.Press(kLeftButton, true);
    mouse.Release(kLeftButton);
    mouse.Scroll(2);
    ASSERT_EQ(heard.size(), 3U);
    EXPECT_EQ(heard[0].conditions, kLeftPressed);
    // The buttons field is the whole state at that moment: the right button is still held, though
    // its own press was not reported.
    EXPECT_EQ(heard[0].buttons, kLeftButton | kRightButton);
    EXPECT_TRUE(heard[0].doubleClick);
    EXPECT_EQ(heard[0].x, 8);
    EXPECT_EQ(heard[1].conditions, kLeftReleased);
    EXPECT_EQ(heard[2].conditions, kWheelMoved);
    EXPECT_EQ(heard[2].wheel, 2);
    mouse.Reset();
    mouse.Press(kLeftButton);
    EXPECT_EQ(heard.size(), 3U) << "a reset removes the handler";
}

}  // namespace
}  // namespace pc
