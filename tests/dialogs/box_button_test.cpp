#include "dialogs/box_button.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "dialogs/app_dialog.h"
#include "dialogs/run_dialog.h"
#include "platform/toolkit/key_codes.h"
#include "platform/toolkit/radio_buttons.h"
#include "screen_fixture.h"

namespace dialogtest {
namespace {

constexpr std::uint8_t kLines = 0x2F;

class BoxButtonTest : public ScreenTest {
  protected:
    // A dialog of 40 x 10 at (10, 5) whose radio buttons have the focus, with a row of buttons off
    // the frame's last row (dialog rows 3 to 5) and one standing on it (rows 7 to 9).
    std::unique_ptr<korvelin::AppDialog> ButtonDialog() {
        auto dialog = std::make_unique<korvelin::AppDialog>(tk::Rect(10, 5, 50, 15), "x");
        auto& radio = dialog->Insert(std::make_unique<tk::RadioButtons>(
            tk::Rect(2, 2, 38, 3), std::vector<std::string>{"a", "b"}));
        dialog->Insert(std::make_unique<korvelin::BoxButton>(tk::Rect(2, 3, 12, 6), "Ok",
                                                             tk::kCmdOk, tk::kButtonDefault));
        dialog->Insert(std::make_unique<korvelin::BoxButton>(tk::Rect(12, 3, 22, 6), "Left",
                                                             tk::kCmdNo, tk::kButtonLeftJust));
        auto& disabled = dialog->Insert(std::make_unique<korvelin::BoxButton>(
            tk::Rect(22, 3, 32, 6), "Abcdefg", tk::kCmdYes, tk::kButtonNormal));
        disabled.SetState(tk::ViewState::Disabled, true);
        dialog->Insert(std::make_unique<korvelin::BoxButton>(tk::Rect(2, 7, 12, 10), "End",
                                                             tk::kCmdCancel, tk::kButtonNormal));
        radio.Select();
        return dialog;
    }
};

TEST_F(BoxButtonTest, BoxesJoinTheFrameOnlyOnItsLastRow) {
    ShotAtFirstIdle({tk::kKeyEsc});
    korvelin::RunDialogInPlace(*program, ButtonDialog(), nullptr);

    // Screen rows 8 to 10 and columns 12 to 41 hold the first three buttons.
    const std::string top = GlyphLine(0xCA, 0xC3, 8, 0xCB);
    EXPECT_EQ(ShotText(8, 12, 30), top + top + top);
    EXPECT_EQ(ShotText(9, 12, 30),
              "\xC0   Ok   \xC1"
              "\xC0 Left   \xC1"
              "\xC0 Abcdefg\xC1");
    const std::string bottom = GlyphLine(0xC8, 0xC2, 8, 0xC9);
    EXPECT_EQ(ShotText(10, 12, 30), bottom + bottom + bottom);
    // The last one, on rows 12 to 14, merges with the frame's bottom line.
    EXPECT_EQ(ShotText(12, 12, 10), top);
    EXPECT_EQ(ShotText(13, 12, 10), "\xC0  End   \xC1");
    EXPECT_EQ(ShotText(14, 10, 13), "\xC6\xC3" + GlyphLine(0xCC, 0xD0, 8, 0xCD) + "\xC3");

    for (const int row : {8, 9, 10, 12, 13, 14}) {
        for (const int column : {12, 21, 22, 31, 32, 41}) {
            EXPECT_EQ(ShotCell(row, column).attribute, kLines) << row << "," << column;
        }
    }
}

TEST_F(BoxButtonTest, TextColourFollowsTheButtonsState) {
    struct Seen {
        std::uint8_t ok, left, disabled, end;
    };
    std::vector<Seen> seen;
    Script({tk::kKeyTab, tk::kKeyTab, tk::kKeyTab, tk::kKeyEsc}, [&] {
        seen.push_back({CellAt(9, 13).attribute, CellAt(9, 23).attribute, CellAt(9, 33).attribute,
                        CellAt(13, 13).attribute});
    });
    korvelin::RunDialogInPlace(*program, ButtonDialog(), nullptr);

    // Normal 0x2E, default 0x2D, focused 0xFE, disabled 0x21. A focused button takes the default
    // from the one with the default flag; Tab passes over the disabled one.
    const std::vector<Seen> expected = {
        {0x2D, 0x2E, 0x21, 0x2E},
        {0xFE, 0x2E, 0x21, 0x2E},
        {0x2E, 0xFE, 0x21, 0x2E},
        {0x2E, 0x2E, 0x21, 0xFE},
    };
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].ok, expected[i].ok);
        EXPECT_EQ(seen[i].left, expected[i].left);
        EXPECT_EQ(seen[i].disabled, expected[i].disabled);
        EXPECT_EQ(seen[i].end, expected[i].end);
    }
}

}  // namespace
}  // namespace dialogtest
