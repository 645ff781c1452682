/*
 * Drives a list box of three columns inside a dialog and checks the focused item, the drawn rows
 * and the ownership of the items. The fixture keeps a plain pointer to the list while the dialog
 * owns it. Key tests run the dialog and take the answer from its data record; the last two put the
 * dialog on the desktop and replace the list there, to see what is redrawn at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/toolkit/button.h"
#include "platform/toolkit/commands.h"
#include "platform/toolkit/dialog.h"
#include "platform/toolkit/key_codes.h"
#include "platform/toolkit/list_box.h"
#include "toolkit_fixture.h"

namespace tktest {
namespace {

std::unique_ptr<tk::StringCollection> Items(int count) {
    auto items = std::make_unique<tk::StringCollection>();
    for (int i = 0; i < count; ++i) {
        // Padding to two digits keeps the names three characters wide, as the row comparisons
        // expect. A count of 0 gives an empty collection, not a null one.
        items->Add((i < 10 ? "i0" : "i") + std::to_string(i));
    }
    return items;
}

// Tells when it is destroyed.
class WatchedItems : public tk::StringCollection {
  public:
    // Keeps a reference, so the flag must outlive the collection.
    explicit WatchedItems(bool& destroyed) : StringCollection({"old"}), destroyed_(destroyed) {}
    ~WatchedItems() override { destroyed_ = true; }

  private:
    bool& destroyed_;
};

// Writes down every item its focus hook is given.
class HookedListBox : public tk::ListBox {
  public:
    using ListBox::ListBox;
    // The base moves the focus; the override only adds the note after it.
    void FocusItem(int item) override {
        ListBox::FocusItem(item);
        focusedItems.push_back(item);
    }
    std::vector<int> focusedItems;
};

class ListBoxTest : public ToolkitTest {
  protected:
    // A dialog at (10, 5) with a list box of 3 columns, 30 by 3, at (2, 2), so its rows are screen
    // rows 7 to 9 from column 12; 9 items fill a page. Enter ends the dialog.
    std::unique_ptr<tk::Dialog> ListDialog(std::unique_ptr<tk::Collection> items) {
        auto dialog = std::make_unique<tk::Dialog>(tk::Rect(10, 5, 50, 15), "List");
        // Valid only as long as the dialog, or the owner it is moved into, keeps the list.
        list = &dialog->Insert(std::make_unique<HookedListBox>(tk::Rect(2, 2, 32, 5), 3));
        list->NewList(std::move(items));
        dialog->Insert(std::make_unique<tk::Button>(tk::Rect(2, 6, 12, 8), "OK", tk::kCmdOk,
                                                    tk::kButtonDefault));
        dialog->SelectNext();
        return dialog;
    }
    int Answer(tk::Dialog& dialog) {
        tk::DataRecord record;
        tk::DataWriter writer(record);
        dialog.GetData(writer);
        // The answer is the index of the focused item, not its text; the list's data is field 0,
        // as the button adds none.
        return record.Field<tk::ListBoxData>(0)->focused;
    }

    HookedListBox* list = nullptr;
};

struct MoveCase {
    const char* name;
    std::vector<std::uint16_t> keys;
    int focused;
};

void PrintTo(const MoveCase& move, std::ostream* os) {
    *os << move.name;
}

class ListBoxMoveTest : public ListBoxTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ListBoxMoveTest, KeysMoveTheFocusInThreeColumns) {
    auto dialog = ListDialog(Items(20));
    frontEnd.script.assign(GetParam().keys.begin(), GetParam().keys.end());
    frontEnd.script.push_back(tk::kKeyEnter);

    ASSERT_EQ(program->ExecView(dialog), tk::kCmdOk);
    EXPECT_EQ(Answer(*dialog), GetParam().focused);
}

// A column is 3 items and a page 9, in a list of 0 to 19. Down, Right, Right, Left goes 1, 4, 7,
// 4; Left from 1 would give -2 and stops at 0; three PgDn go 9, 18 and then 19 instead of 27. Home
// after Ctrl-PgDn gives 12, because the list scrolls by whole columns: item 19 is in the column of
// 18, and the page of three columns starts at 12.
INSTANTIATE_TEST_SUITE_P(
    Keys, ListBoxMoveTest,
    ::testing::Values(
        MoveCase{"DownRunsOnIntoTheNextColumn", {tk::kKeyDown, tk::kKeyDown, tk::kKeyDown}, 3},
        MoveCase{"UpStopsAtTheFirstItem", {tk::kKeyUp}, 0},
        MoveCase{"RightMovesByAColumn", {tk::kKeyRight, tk::kKeyRight}, 6},
        MoveCase{
            "LeftMovesByAColumn", {tk::kKeyDown, tk::kKeyRight, tk::kKeyRight, tk::kKeyLeft}, 4},
        MoveCase{"LeftStopsAtTheFirstItem", {tk::kKeyDown, tk::kKeyLeft}, 0},
        MoveCase{"PgDnMovesByAPage", {tk::kKeyPgDn, tk::kKeyPgDn}, 18},
        MoveCase{"PgDnStopsAtTheLastItem", {tk::kKeyPgDn, tk::kKeyPgDn, tk::kKeyPgDn}, 19},
        MoveCase{"PgUpMovesByAPage", {tk::kKeyCtrlPgDn, tk::kKeyPgUp}, 10},
        MoveCase{"EndGoesToTheLastItemOfThePage", {tk::kKeyEnd}, 8},
        MoveCase{"HomeGoesToTheFirstItemOfThePage", {tk::kKeyCtrlPgDn, tk::kKeyHome}, 12},
        MoveCase{"CtrlPgDnGoesToTheLastItem", {tk::kKeyCtrlPgDn}, 19},
        MoveCase{"CtrlPgUpGoesToTheFirstItem", {tk::kKeyCtrlPgDn, tk::kKeyCtrlPgUp}, 0}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

TEST_F(ListBoxTest, ColumnsScrollAsAWholeAndAreDividedByLines) {
    auto dialog = ListDialog(Items(20));
    std::vector<std::string> rows;
    Script({tk::kKeyCtrlPgDn, tk::kKeyEnter}, [&] {
        // Keeps only the last screen, the one after Ctrl-PgDn and before Enter.
        rows.clear();
        for (int row = 7; row < 10; ++row) {
            rows.push_back(Row(row, 12, 30));
        }
    });

    program->ExecView(dialog);
    // A column takes 11 cells, the last one its line, which leaves 8 of the 30 for the third. The
    // cell below i19 is blank, as the list ends there.
    EXPECT_EQ(rows, (std::vector<std::string>{" i12      │ i15      │ i18    ",
                                              " i13      │ i16      │ i19    ",
                                              " i14      │ i17      │        "}));
    // Item 0 had the focus before any key; Enter moves nothing.
    EXPECT_EQ(list->focusedItems, (std::vector<int>{0, 19}));
}

TEST_F(ListBoxTest, ANewListReplacesTheOldOneAndFocusesItsFirstItem) {
    bool destroyed = false;
    auto dialog = ListDialog(std::make_unique<WatchedItems>(destroyed));
    list->NewList(Items(2));
    // The list box owns its items and frees the old ones within NewList.
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(list->FocusedItem(), 0);
    EXPECT_EQ(list->Range(), 2);

    // The desktop now owns the dialog, so `list` stays valid, and the rows can be read without
    // running it.
    Desktop().Insert(std::move(dialog));
    EXPECT_EQ(Row(7, 12, 12), " i00      │ ");
    list->NewList(Items(0));
    EXPECT_EQ(Row(7, 12, 12), " <empty>  │ ");
}

TEST_F(ListBoxTest, AnEmptyListAfterScrollingShowsFromItsTop) {
    auto dialog = ListDialog(Items(20));
    Script({tk::kKeyCtrlPgDn, tk::kKeyEnter});
    program->ExecView(dialog);
    // ExecView gave the dialog back, still scrolled to item 12; the empty list must not keep that
    // top.
    Desktop().Insert(std::move(dialog));

    list->NewList(Items(0));
    EXPECT_EQ(list->TopItem(), 0);
    EXPECT_EQ(Row(7, 12, 12), " <empty>  │ ");
}

}  // namespace
}  // namespace tktest
