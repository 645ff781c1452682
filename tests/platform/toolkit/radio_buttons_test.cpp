/*
 * Tests a radio button cluster inside a dialog, from the keys pressed to the value given back. The
 * start value goes in through the dialog's SetData, scripted keys move the choice while ExecView
 * runs, and Enter presses the default button to close it. GetData then returns the chosen index as
 * a 16-bit word. The last test looks at the drawn items and the cursor.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/toolkit/button.h"
#include "platform/toolkit/commands.h"
#include "platform/toolkit/dialog.h"
#include "platform/toolkit/key_codes.h"
#include "platform/toolkit/radio_buttons.h"
#include "toolkit_fixture.h"

namespace tktest {
namespace {

// Start and value are item indexes counted from 0. The keys leave out the closing Enter, which the
// test appends.
struct ChoiceCase {
    const char* name;
    std::vector<std::string> items;
    std::uint16_t start;
    std::vector<std::uint16_t> keys;
    std::uint16_t value;
};

// Lets GoogleTest print the case by name.
void PrintTo(const ChoiceCase& choice, std::ostream* os) {
    *os << choice.name;
}

class RadioButtonsTest : public ToolkitTest {
  protected:
    // A dialog at (10, 5) with a two-row cluster at (2, 3), so its rows are screen rows 8 and 9
    // from column 12. Enter ends the dialog.
    std::unique_ptr<tk::Dialog> ClusterDialog(std::vector<std::string> items, std::uint16_t value) {
        auto dialog = std::make_unique<tk::Dialog>(tk::Rect(10, 5, 50, 15), "Cluster");
        dialog->Insert(std::make_unique<tk::RadioButtons>(tk::Rect(2, 3, 22, 5), std::move(items)));
        dialog->Insert(std::make_unique<tk::Button>(tk::Rect(2, 6, 12, 8), "OK", tk::kCmdOk,
                                                    tk::kButtonDefault));
        // The data is set after the controls are inserted, since the dialog hands the record on to
        // the controls it holds. The record is the single 16-bit index.
        dialog->SelectNext();
        tk::DataRecord record(value);
        tk::DataReader reader(record);
        dialog->SetData(reader);
        return dialog;
    }
    std::uint16_t Answer(tk::Dialog& dialog) {
        tk::DataRecord record;
        tk::DataWriter writer(record);
        dialog.GetData(writer);
        // Offset 0 holds the choice because the cluster is the only control here that adds data;
        // the button adds none, and the whole record is two bytes. A further control with data
        // inserted ahead of the cluster would shift it.
        return *record.Field<std::uint16_t>(0);
    }
};

class RadioButtonsChoiceTest : public RadioButtonsTest,
                               public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(RadioButtonsChoiceTest, KeysChooseTheItem) {
    const ChoiceCase& choice = GetParam();
    auto dialog = ClusterDialog(choice.items, choice.start);
    frontEnd.script.assign(choice.keys.begin(), choice.keys.end());
    // Enter reaches the default button, so the dialog ends with kCmdOk and the choice can be read.
    frontEnd.script.push_back(tk::kKeyEnter);

    ASSERT_EQ(program->ExecView(dialog), tk::kCmdOk);
    EXPECT_EQ(Answer(*dialog), choice.value);
}

// In two rows these fill two columns: OR and AND, then XOR and NOT. Index 2 is thus the top of the
// second column.
const std::vector<std::string> kFour = {"OR", "AND", "XOR", "NOT"};
// Three items leave the second column short: C stands beside Assembler, and Pascal has no
// neighbour on its right.
const std::vector<std::string> kThree = {"Assembler", "Pascal", "C"};

// With two rows, Right adds 2, so 1 goes to 3. From 2 there is no further column, so the choice
// goes to the start of the next row, index 1; Left from 1 reverses that to 2. In the short column,
// Right from 1 would need an index 3 that does not exist, yet Left must still lead back to 1.
INSTANTIATE_TEST_SUITE_P(
    Keys, RadioButtonsChoiceTest,
    ::testing::Values(
        ChoiceCase{"DownStepsToTheNextItem", kFour, 0, {tk::kKeyDown}, 1},
        ChoiceCase{"DownStepsIntoTheNextColumn", kFour, 1, {tk::kKeyDown}, 2},
        ChoiceCase{"DownWrapsToTheFirstItem", kFour, 3, {tk::kKeyDown}, 0},
        ChoiceCase{"UpWrapsToTheLastItem", kFour, 0, {tk::kKeyUp}, 3},
        ChoiceCase{"RightMovesByAColumn", kFour, 1, {tk::kKeyRight}, 3},
        ChoiceCase{"RightFromTheLastColumnGoesToTheNextRow", kFour, 2, {tk::kKeyRight}, 1},
        ChoiceCase{"LeftMovesByAColumn", kFour, 3, {tk::kKeyLeft}, 1},
        ChoiceCase{"LeftFromTheFirstColumnGoesToThePreviousRow", kFour, 1, {tk::kKeyLeft}, 2},
        ChoiceCase{"LeftFromTheFirstItemGoesToTheLast", kFour, 0, {tk::kKeyLeft}, 3},
        ChoiceCase{"LeftUndoesRightInAShortColumn", kThree, 1, {tk::kKeyRight, tk::kKeyLeft}, 1},
        ChoiceCase{"OtherKeysLeaveTheChoice", kThree, 2, {tk::kKeyHome, 'x'}, 2}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

TEST_F(RadioButtonsTest, ItemsFlowIntoColumnsOfTheClustersHeightWithTheChoiceMarked) {
    auto dialog = ClusterDialog(kFour, 3);
    std::vector<std::string> rows;
    tk::Point cursor;
    // The snapshot is taken while the dialog runs, because ExecView takes it off the screen when
    // it ends.
    Script({tk::kKeyEnter}, [&] {
        rows = {Row(8, 12, 20), Row(9, 12, 20)};
        const auto state = machine.Video().GetCursor(0);
        cursor = {state.column, state.row};
    });

    program->ExecView(dialog);
    EXPECT_EQ(rows, (std::vector<std::string>{" ( ) OR   ( ) XOR   ", " ( ) AND  (•) NOT   "}));
    // The cluster starts at screen column 12, its second column 9 cells further, and the marker is
    // 2 cells into an item, after a space and the bracket. That makes column 23, on row 8 + 1 = 9
    // for the lower item.
    EXPECT_EQ(cursor, (tk::Point{12 + 9 + 2, 9})) << "the cursor stands on the chosen marker";
    EXPECT_EQ(dialog->DataSize(), 2u);
}

}  // namespace
}  // namespace tktest
