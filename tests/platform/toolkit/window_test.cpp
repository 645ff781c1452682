/*
 * Checks windows by the characters they leave on the screen: title and frame style, the hooks that
 * supply a custom frame or background, and the reading of single screen cells. The windows are
 * placed at fixed positions, so the expected rows follow from their rectangles.
 */
#include <gtest/gtest.h>

#include "platform/toolkit/background.h"
#include "platform/toolkit/window.h"
#include "toolkit_fixture.h"

namespace tktest {
namespace {

// A frame that draws only its title, in the top row from column 0.
class TitleOnlyFrame : public tk::Frame {
  public:
    using Frame::Frame;
    void Draw() override {
        tk::DrawBuffer buffer;
        buffer.FillCells(0, '.', MapColor(1), Width());
        buffer.PutText(0, WindowTitle(), MapColor(1));
        WriteLine(0, 0, Width(), 1, buffer);
    }
};

class WindowTest : public ToolkitTest {};

TEST_F(WindowTest, TheFrameShowsTheTitleAndRedrawsWhenItIsReplaced) {
    auto& window = Desktop().Insert(std::make_unique<tk::Window>(tk::Rect(0, 0, 12, 4), "Old"));
    EXPECT_EQ(Row(0, 0, 12), "╔══ Old ═══╗");
    EXPECT_EQ(Row(1, 0, 12), "║          ║");
    EXPECT_EQ(Row(3, 0, 12), "╚══════════╝");

    // The title is centred again: "Old" starts at (12 - 3) / 2 = 4, "Newer" at (12 - 5) / 2 = 3,
    // each with a blank on both sides.
    window.SetTitle("Newer");
    EXPECT_EQ(Row(0, 0, 12), "╔═ Newer ══╗");
}

TEST_F(WindowTest, APassiveWindowHasASingleLineFrame) {
    Desktop().Insert(std::make_unique<tk::Window>(tk::Rect(0, 0, 6, 3), ""));
    // Inserting the second window makes the first one passive.
    Desktop().Insert(std::make_unique<tk::Window>(tk::Rect(10, 0, 16, 3), ""));
    EXPECT_EQ(Row(0, 0, 16), "┌────┐░░░░╔════╗");
}

TEST_F(WindowTest, TheFrameAndBackgroundHooksBuildTheViewsTheirOwnersInsertBehindAll) {
    auto window = std::make_unique<tk::Window>(
        tk::Rect(0, 0, 10, 3), "Hooked",
        [](tk::Rect extent) { return std::make_unique<TitleOnlyFrame>(extent); });
    ASSERT_EQ(window->Subviews().size(), 1u);
    EXPECT_EQ(window->GetFrame(), window->Subviews()[0].get());
    auto& desktop = program->Insert(std::make_unique<tk::Desktop>(
        tk::Rect(20, 10, 40, 14),
        [](tk::Rect extent) { return std::make_unique<tk::Background>(extent, '#'); }));
    desktop.Insert(std::move(window));

    // The window is 10 wide: six title characters, four dots from the frame's fill, then the
    // desktop's own background.
    EXPECT_EQ(Row(10, 20, 12), "Hooked....##");
    EXPECT_EQ(desktop.GetBackground(), desktop.Subviews()[0].get());
}

TEST_F(WindowTest, ScreenCellsAreReadAtScreenPositionsAndNothingOutsideTheScreen) {
    Desktop().Insert(std::make_unique<tk::Window>(tk::Rect(70, 20, 85, 30), "Off"));
    EXPECT_EQ(program->ScreenCellAt({70, 20})->character, 0xC9);
    EXPECT_EQ(program->ScreenCellAt({79, 24}), machine.Vga().text.At(24, 79));
    // This point lies inside the window but right of the 80 columns, so there is no cell to
    // return. Points are given as x, y, while the text memory takes row, column.
    EXPECT_EQ(program->ScreenCellAt({80, 20}), std::nullopt);
    EXPECT_EQ(program->ScreenCellAt({5, 25}), std::nullopt);
    EXPECT_EQ(program->ScreenCellAt({-1, 0}), std::nullopt);
}

}  // namespace
}  // namespace tktest
