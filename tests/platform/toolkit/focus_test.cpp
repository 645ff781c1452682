/*
 * Moves the focus by keys, by direct calls and by inserting or removing views, and reads the
 * result from the screen or from the group's current view. Buttons show the focus by their text
 * colour, which the fixture compares with the palette's selected colour; FocusMark shows it as a
 * letter. Scripted runs call back before each key is delivered, so the first note shows the state
 * before any key and the last one the state before Esc.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "platform/toolkit/commands.h"
#include "platform/toolkit/key_codes.h"
#include "platform/toolkit/static_text.h"
#include "toolkit_fixture.h"

namespace tktest {
namespace {

// Shows on screen whether it has the focus: F when it has, f when not.
class FocusMark : public tk::View {
  public:
    explicit FocusMark(tk::Rect bounds) : View(bounds) {
        SetOption(tk::ViewOption::Selectable, true);
    }
    void Draw() override { WriteChar(0, 0, GetState(tk::ViewState::Focused) ? 'F' : 'f', 1, 1); }
    // The base sets the flag first, since Draw reads it; without the redraw the screen would keep
    // the old letter.
    void SetState(tk::ViewState flag, bool enable) override {
        View::SetState(flag, enable);
        DrawView();
    }
};

class FocusTest : public ToolkitTest {
  protected:
    // The title of the button whose text shows the selected colour; the buttons' titles are on
    // screen row 11, from column 16 on, 11 columns apart.
    std::string FocusedButton(const std::vector<std::string>& titles) const {
        // Titles are joined, not returned at the first match, so two focused buttons would show as
        // "AB" and none as an empty string. Column 16 is the dialog's 10, the first button's 2 and
        // 4 cells into it; row 11 is 5 + 6.
        std::string focused;
        for (std::size_t i = 0; i < titles.size(); ++i) {
            if (Attribute(11, 16 + 11 * static_cast<int>(i)) == ButtonTextAttribute(3)) {
                focused += titles[i];
            }
        }
        return focused;
    }
};

TEST_F(FocusTest, TabAndShiftTabMoveThroughTheSelectableViewsInInsertionOrder) {
    auto dialog = MakeButtonDialog({{"A", 100}, {"B", 101}, {"C", 102}});
    // Inserted after the buttons, so Tab from C has to pass over it to reach A.
    dialog->Insert(std::make_unique<tk::StaticText>(tk::Rect(2, 2, 30, 3), "not selectable"));
    std::vector<std::string> seen;
    Script({tk::kKeyTab, tk::kKeyTab, tk::kKeyTab, tk::kKeyShiftTab, tk::kKeyShiftTab, tk::kKeyEsc},
           [&] {
               seen.push_back(FocusedButton({"A", "B", "C"}));
           });

    EXPECT_EQ(program->ExecView(dialog), tk::kCmdCancel);
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B", "C", "A", "C", "B"}));
}

TEST_F(FocusTest, LeftAndRightOnAButtonMoveAsShiftTabAndTabDo) {
    auto dialog = MakeButtonDialog({{"A", 100}, {"B", 101}, {"C", 102}});
    std::vector<std::string> seen;
    Script({tk::kKeyRight, tk::kKeyRight, tk::kKeyRight, tk::kKeyLeft, tk::kKeyLeft, tk::kKeyEsc},
           [&] {
               seen.push_back(FocusedButton({"A", "B", "C"}));
           });

    EXPECT_EQ(program->ExecView(dialog), tk::kCmdCancel);
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B", "C", "A", "C", "B"}));
}

TEST_F(FocusTest, SelectNextAndPreviousWrapAroundAndSkipHiddenViews) {
    auto dialog = MakeButtonDialog({{"A", 100}, {"B", 101}, {"C", 102}});
    // The buttons start at index 1; index 0 is a view that the helper did not insert.
    auto* const a = dialog->Subviews()[1].get();
    auto* const b = dialog->Subviews()[2].get();
    auto* const c = dialog->Subviews()[3].get();
    ASSERT_EQ(dialog->Current(), a) << "SelectNext from the last one inserted wraps to the first";
    dialog->SelectPrevious();
    EXPECT_EQ(dialog->Current(), c);
    // With b hidden, one step back from c lands on a, and one step on from a lands on c.
    b->Hide();
    dialog->SelectPrevious();
    EXPECT_EQ(dialog->Current(), a);
    dialog->SelectNext();
    EXPECT_EQ(dialog->Current(), c);
}

TEST_F(FocusTest, AModalViewTakesTheFocusAndGivesItBackWhenItEnds) {
    Desktop().Insert(std::make_unique<FocusMark>(tk::Rect(0, 0, 1, 1)));
    // Row 8, columns 10 to 49, lies inside the dialog's area, while the mark at (0, 0) lies
    // outside it and stays visible during the run.
    const std::string under = Row(8, 10, 40);
    ASSERT_EQ(Row(0, 0, 1), "F");
    auto dialog = MakeButtonDialog({{"OK", tk::kCmdOk}});
    tk::View* const running = dialog.get();
    std::string markWhileRunning;
    tk::View* topWhileRunning = nullptr;
    Script({tk::kKeyEsc}, [&] {
        markWhileRunning = Row(0, 0, 1);
        topWhileRunning = program->TopView();
    });

    program->ExecView(dialog);
    EXPECT_EQ(markWhileRunning, "f");
    EXPECT_EQ(topWhileRunning, running);
    EXPECT_EQ(Row(0, 0, 1), "F");
    EXPECT_EQ(Row(8, 10, 40), under) << "the desktop shows again what the dialog covered";
    EXPECT_EQ(dialog.get(), running) << "the caller keeps the dialog";
    EXPECT_EQ(dialog->Owner(), nullptr);
    EXPECT_EQ(program->TopView(), nullptr);
}

TEST_F(FocusTest, InsertingASelectableViewInFrontMakesItCurrent) {
    auto& first = Desktop().Insert(std::make_unique<FocusMark>(tk::Rect(0, 0, 1, 1)));
    auto& second = Desktop().Insert(std::make_unique<FocusMark>(tk::Rect(1, 0, 2, 1)));
    EXPECT_EQ(Row(0, 0, 2), "fF");
    // The new view lands in front of `first` but behind `second`, so it is the frontmost one left
    // when `second` is destroyed.
    Desktop().InsertBefore(std::make_unique<FocusMark>(tk::Rect(2, 0, 3, 1)), first);
    EXPECT_EQ(Row(0, 0, 3), "fFf") << "behind the current view it does not take the focus";
    Desktop().Destroy(second);
    EXPECT_EQ(Row(0, 0, 3), "f░F") << "the frontmost selectable view takes the focus";
}

}  // namespace
}  // namespace tktest
