/*
 * Runs a modal dialog from scripted keys and checks the screen along the way, the answer, and the
 * record behind the controls. SmallDialog builds the views, the fixture constructor loads them
 * from the record, and Run executes the dialog and writes the controls back unless the answer is
 * Cancel. Both tests call Script before Run, because the modal loop gets its keys from the idle
 * hook and halts when none are left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/toolkit/button.h"
#include "platform/toolkit/commands.h"
#include "platform/toolkit/dialog.h"
#include "platform/toolkit/input_line.h"
#include "platform/toolkit/key_codes.h"
#include "platform/toolkit/label.h"
#include "platform/toolkit/list_box.h"
#include "platform/toolkit/radio_buttons.h"
#include "toolkit_fixture.h"

namespace tktest {
namespace {

// The attribute of dialog colour `index` in the default application palette.
std::uint8_t DialogColor(std::uint8_t index) {
    // Both tables count from 1: the dialog palette gives a position in the application palette,
    // which holds the attribute. The index must therefore be at least 1.
    return tk::kDefaultApplicationPalette[tk::kDialogPalette[index - 1] - 1];
}

// A dialog at (10, 3) of 50 by 17: a labelled name line, three radio buttons in two rows, a
// labelled list of twelve items in three columns of four, and the buttons OK and Cancel.
std::unique_ptr<tk::Dialog> SmallDialog() {
    auto dialog = std::make_unique<tk::Dialog>(tk::Rect(10, 3, 60, 20), "Choose");
    auto& name = dialog->Insert(std::make_unique<tk::InputLine>(tk::Rect(2, 3, 30, 4), 20));
    dialog->Insert(std::make_unique<tk::Label>(tk::Rect(2, 2, 20, 3), "Name", &name));
    dialog->Insert(std::make_unique<tk::RadioButtons>(
        tk::Rect(2, 5, 30, 7), std::vector<std::string>{"One", "Two", "Three"}));
    auto& list = dialog->Insert(std::make_unique<tk::ListBox>(tk::Rect(2, 9, 44, 13), 3));
    std::vector<std::string> items;
    for (int i = 0; i < 12; ++i) {
        items.push_back("a" + std::to_string(i));
    }
    list.NewList(std::make_unique<tk::StringCollection>(items));
    dialog->Insert(std::make_unique<tk::Label>(tk::Rect(2, 8, 20, 9), "Items", &list));
    dialog->Insert(std::make_unique<tk::Button>(tk::Rect(20, 14, 30, 16), "OK", tk::kCmdOk,
                                                tk::kButtonDefault));
    dialog->Insert(
        std::make_unique<tk::Button>(tk::Rect(32, 14, 44, 16), "Cancel", tk::kCmdCancel, 0));
    dialog->SelectNext();
    return dialog;
}

class SmallDialogTest : public ToolkitTest {
  protected:
    SmallDialogTest() : dialog(SmallDialog()) {
        tk::DataReader reader(record);
        dialog->SetData(reader);
    }
    std::uint16_t Run() {
        const std::uint16_t answer = program->ExecView(dialog);
        if (answer != tk::kCmdCancel) {
            tk::DataWriter writer(record);
            dialog->GetData(writer);
        }
        return answer;
    }

    std::unique_ptr<tk::Dialog> dialog;
    tk::DataRecord record{std::string("x"), std::uint16_t{2}, tk::ListBoxData{3}};
};

TEST_F(SmallDialogTest, KeysFillInTheControlsAndOkAnswersWithTheirData) {
    struct Screen {
        std::string title, name, radioTop, radioBottom, listRow;
        std::uint8_t nameLabel, itemsLabel, focusedItem;
    };
    std::vector<Screen> screens;
    // Typing replaces the loaded "x". After Tab, Up moves the radio choice from 2 to 1; after the
    // next Tab, Right moves the list focus by a column of four, 3 to 7, and two Ups bring it to 5.
    // Enter presses the default button, OK.
    Script({'h', 'i', tk::kKeyTab, tk::kKeyUp, tk::kKeyTab, tk::kKeyRight, tk::kKeyUp, tk::kKeyUp,
            tk::kKeyEnter},
           [&] {
               screens.push_back({Row(3, 10, 50), Row(6, 12, 6), Row(8, 12, 20), Row(9, 12, 20),
                                  Row(13, 12, 42), Attribute(5, 13), Attribute(11, 13),
                                  Attribute(13, 28)});
           });

    EXPECT_EQ(Run(), tk::kCmdOk);
    EXPECT_EQ(*record.Field<std::string>(0), "hi");
    EXPECT_EQ(*record.Field<std::uint16_t>(1), 1);
    EXPECT_EQ(record.Field<tk::ListBoxData>(2)->focused, 5);
    EXPECT_EQ(record.FieldCount(), 3u);

    // The hook runs before each key is delivered, so nine keys give nine snapshots, the last one
    // taken just before Enter.
    ASSERT_EQ(screens.size(), 9u);
    const Screen& first = screens.front();
    EXPECT_NE(first.title.find(" Choose "), std::string::npos) << first.title;
    EXPECT_EQ(first.name, " x    ");
    EXPECT_EQ(first.nameLabel, DialogColor(tk::dialog_color::kLabelHighlight));
    EXPECT_EQ(first.itemsLabel, DialogColor(tk::dialog_color::kLabelNormal));
    EXPECT_EQ(first.radioTop, " ( ) One  (•) Three ");
    EXPECT_EQ(first.listRow, " a1           │ a5           │ a9         ");

    const Screen& last = screens.back();
    EXPECT_EQ(last.name, " hi   ");
    EXPECT_EQ(last.nameLabel, DialogColor(tk::dialog_color::kLabelNormal));
    EXPECT_EQ(last.itemsLabel, DialogColor(tk::dialog_color::kLabelHighlight));
    EXPECT_EQ(last.radioTop, " ( ) One  ( ) Three ");
    EXPECT_EQ(last.radioBottom, " (•) Two            ");
    // Column 28 is the list's left edge at 12, plus 15 for the first column with its separator,
    // plus 1 for the leading blank.
    EXPECT_EQ(last.focusedItem, DialogColor(tk::dialog_color::kListViewerFocused)) << "a5";

    std::string background;
    // The 50 by 17 dialog has a shadow two columns wide and one row high, hence 52 columns and
    // rows 3 to 20.
    for (int i = 0; i < 52; ++i) {
        background += "░";
    }
    for (int row = 3; row <= 20; ++row) {
        EXPECT_EQ(Row(row, 10, 52), background)
            << "row " << row << ": the dialog and its shadow are gone";
    }
}

TEST_F(SmallDialogTest, CancelLeavesTheRecordAsItWas) {
    // Shift+Tab wraps from the first control back to Cancel, the last, and the space presses it.
    Script({'z', tk::kKeyShiftTab, ' '});

    EXPECT_EQ(Run(), tk::kCmdCancel);
    EXPECT_EQ(*record.Field<std::string>(0), "x");
    EXPECT_EQ(*record.Field<std::uint16_t>(1), 2);
    EXPECT_EQ(record.Field<tk::ListBoxData>(2)->focused, 3);
}

}  // namespace
}  // namespace tktest
