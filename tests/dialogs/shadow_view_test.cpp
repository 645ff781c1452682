#include "dialogs/shadow_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "screen_fixture.h"

namespace dialogtest {
namespace {

class ShadowViewTest : public ScreenTest {};

TEST_F(ShadowViewTest, KeepsTheCellsItWasBuiltOnWithTheirBankInDimColours) {
    auto shadow = std::make_unique<korvelin::ShadowView>(tk::Rect(10, 5, 17, 7), *program);
    // What the screen shows later does not reach the shadow.
    machine.Vga().text.Put(5, 10, {'#', 0x4F});
    program->GetDesktop()->Insert(std::move(shadow));

    for (int row = 5; row < 7; ++row) {
        for (int column = 10; column < 17; ++column) {
            const pc::Cell under = PatternView::CellAt(row, column);
            const pc::Cell expected{
                under.character, static_cast<std::uint8_t>((under.attribute & 0x08) ? 0x0A : 0x01)};
            EXPECT_EQ(CellAt(row, column), expected) << row << "," << column;
        }
    }
    EXPECT_EQ(CellAt(5, 9), PatternView::CellAt(5, 9));
    EXPECT_EQ(CellAt(7, 10), PatternView::CellAt(7, 10));
}

TEST_F(ShadowViewTest, NeverReadsBeyondTheScreen) {
    // Text memory goes on past the screen's last column and row: the cells after column 79 of a
    // row are the next row's first ones, and rows 25 on lie below the screen.
    const pc::Cell beyond{'#', 0x4F};
    machine.Vga().text.Put(24, 0, beyond);
    machine.Vga().text.Put(24, 1, beyond);
    machine.Vga().text.Put(25, 78, beyond);
    machine.Vga().text.Put(25, 79, beyond);
    auto shadow = std::make_unique<korvelin::ShadowView>(tk::Rect(78, 23, 82, 26), *program);
    // Moved onto the desktop, it shows what it keeps for the cells beyond the screen.
    shadow->MoveTo({20, 5});
    program->GetDesktop()->Insert(std::move(shadow));

    const pc::Cell corner = PatternView::CellAt(23, 78);
    EXPECT_EQ(CellAt(5, 20).character, corner.character);
    for (const auto& [row, column] :
         {std::pair{5, 22}, std::pair{5, 23}, std::pair{7, 20}, std::pair{7, 21}}) {
        EXPECT_NE(CellAt(row, column).character, beyond.character) << row << "," << column;
    }
}

}  // namespace
}  // namespace dialogtest
