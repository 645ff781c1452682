/*
 * Checks how AppDialog maps its colours and draws its frame. The colour test asks a dialog
 * directly, while the frame tests run one on the fixture's program. There ShotAtFirstIdle comes
 * first, because it arranges both the picture and the Esc that ends the dialog. The expectations
 * then read that picture, not the live screen.
 */
#include "dialogs/app_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialogs/run_dialog.h"
#include "platform/pc/cp866.h"
#include "platform/toolkit/key_codes.h"
#include "screen_fixture.h"

namespace dialogtest {
namespace {

using namespace cp866::literals;

class AppDialogTest : public ScreenTest {};

TEST_F(AppDialogTest, DialogColoursAreApplicationEntriesEightOn) {
    korvelin::AppDialog dialog(tk::Rect(0, 0, 20, 6), "x");
    // Palette entries count from 1, so colour 1 maps to 8 and colour 30 to 37.
    for (int color = 1; color <= 30; ++color) {
        EXPECT_EQ(dialog.MapColor(static_cast<std::uint8_t>(color)), color + 7) << color;
    }
}

TEST_F(AppDialogTest, FrameDrawsTheTitleBarAndTheBoxOfInterfaceGlyphs) {
    // 16 x 5 at (3, 2): the title, upper-cased, is cut to 13 characters and ends at column 13.
    ShotAtFirstIdle({tk::kKeyEsc});
    EXPECT_EQ(
        korvelin::RunDialogInPlace(*program,
                                   std::make_unique<korvelin::AppDialog>(
                                       tk::Rect(3, 2, 19, 7), std::string("Шрифт и размеp"_866)),
                                   nullptr),
        tk::kCmdCancel);

    // One blank, 13 characters and two blanks make up the 16 columns.
    EXPECT_EQ(ShotText(2, 3, 16), " ШРИФТ И РАЗМЕ  "_866);
    // The box starts below the title bar; 14 is the width without the two edge glyphs.
    EXPECT_EQ(ShotText(3, 3, 16), GlyphLine(0xC4, 0xC2, 14, 0xC5));
    EXPECT_EQ(ShotText(4, 3, 16), GlyphLine(0xC1, ' ', 14, 0xC0));
    EXPECT_EQ(ShotText(5, 3, 16), GlyphLine(0xC1, ' ', 14, 0xC0));
    EXPECT_EQ(ShotText(6, 3, 16), GlyphLine(0xC6, 0xC3, 14, 0xC7));
    for (int column = 3; column < 19; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(ShotCell(2, column).attribute, 0xFD);
        for (int row = 3; row < 7; ++row) {
            EXPECT_EQ(ShotCell(row, column).attribute, 0x2F) << "row " << row;
        }
    }
}

TEST_F(AppDialogTest, ATitleThatFitsEndsTwoColumnsFromTheRight) {
    ShotAtFirstIdle({tk::kKeyEsc});
    korvelin::RunDialogInPlace(
        *program, std::make_unique<korvelin::AppDialog>(tk::Rect(0, 1, 12, 5), "ab"), nullptr);
    // The title's end is fixed at the width less 3, here column 9, so a short one is padded on the
    // left.
    EXPECT_EQ(ShotText(1, 0, 12), "        AB  ");
}

}  // namespace
}  // namespace dialogtest
