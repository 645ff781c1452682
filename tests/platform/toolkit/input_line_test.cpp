/*
 * Types scripted keys into an input line inside a running dialog and compares the text that the
 * dialog's data gives back. LineDialog sets the text through a record and TextOf reads it through
 * another, so both directions of the data path take part in each edit case. The table covers the
 * cursor, selection, deletion, overwriting and the length limit; two further tests cover scrolling
 * on screen and the cutting of a text that is too long.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/toolkit/button.h"
#include "platform/toolkit/commands.h"
#include "platform/toolkit/dialog.h"
#include "platform/toolkit/input_line.h"
#include "platform/toolkit/key_codes.h"
#include "toolkit_fixture.h"

namespace tktest {
namespace {

// The low byte is the control character: Y is the 25th letter, 0x19.
constexpr std::uint16_t kCtrlY = 0x1519;

struct EditCase {
    const char* name;
    std::string text;
    std::vector<std::uint16_t> keys;
    std::string result;
    // Holds for the cases that name no limit of their own.
    std::size_t maxLength = 20;
};

// GoogleTest finds this by the argument's namespace, so it must stay in the same one as EditCase;
// a failure then shows the case's name.
void PrintTo(const EditCase& edit, std::ostream* os) {
    *os << edit.name;
}

class InputLineTest : public ToolkitTest {
  protected:
    // A dialog at (10, 5) with an input line at (2, 2) of the given width, focused, holding
    // `text`; Enter ends it.
    std::unique_ptr<tk::Dialog> LineDialog(int width, std::size_t maxLength, std::string text) {
        auto dialog = std::make_unique<tk::Dialog>(tk::Rect(10, 5, 50, 15), "Line");
        dialog->Insert(std::make_unique<tk::InputLine>(tk::Rect(2, 2, 2 + width, 3), maxLength));
        dialog->Insert(std::make_unique<tk::Button>(tk::Rect(2, 6, 12, 8), "OK", tk::kCmdOk,
                                                    tk::kButtonDefault));
        // The button was inserted last and is current, so the next view, by wrapping around, is
        // the input line.
        dialog->SelectNext();
        tk::DataRecord record(std::move(text));
        tk::DataReader reader(record);
        dialog->SetData(reader);
        return dialog;
    }
    std::string TextOf(tk::Dialog& dialog) {
        tk::DataRecord record;
        tk::DataWriter writer(record);
        dialog.GetData(writer);
        // The line's text is field 0, as the button adds no data. The string is copied out before
        // the record goes.
        return *record.Field<std::string>(0);
    }
};

class InputLineEditTest : public InputLineTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(InputLineEditTest, KeysEditTheText) {
    const EditCase& edit = GetParam();
    // Two of the 22 columns are for the arrows, which leaves 20 for the text: the default limit
    // fits without scrolling.
    auto dialog = LineDialog(22, edit.maxLength, edit.text);
    frontEnd.script.assign(edit.keys.begin(), edit.keys.end());
    // Enter presses the default button, which ends the dialog with kCmdOk whatever keys came
    // before.
    frontEnd.script.push_back(tk::kKeyEnter);

    ASSERT_EQ(program->ExecView(dialog), tk::kCmdOk);
    EXPECT_EQ(TextOf(*dialog), edit.result);
}

// A case starts with its text selected and the cursor at the end. In "abc" Left drops the
// selection and moves from 3 to 2, so 'x' gives "abxc"; Backspace without Left deletes all of it.
// For the Cyrillic keys the low byte is the character: 0x21A0 types \xA0. GoogleTest needs the
// names to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Keys, InputLineEditTest,
    ::testing::Values(
        EditCase{"TypingReplacesTheTextSelectedOnFocus", "abc", {'x', 'y'}, "xy"},
        EditCase{"LeftEndsTheSelectionAndTypingInserts", "abc", {tk::kKeyLeft, 'x'}, "abxc"},
        EditCase{"HomeGoesToTheStart", "abc", {tk::kKeyHome, 'x'}, "xabc"},
        EditCase{"EndGoesToTheEnd", "abc", {tk::kKeyHome, tk::kKeyEnd, 'x'}, "abcx"},
        EditCase{"RightStopsAtTheEnd",
                 "ab",
                 {tk::kKeyHome, tk::kKeyRight, tk::kKeyRight, tk::kKeyRight, 'x'},
                 "abx"},
        EditCase{"LeftStopsAtTheStart", "ab", {tk::kKeyHome, tk::kKeyLeft, 'x'}, "xab"},
        EditCase{"BackspaceDeletesTheSelection", "abc", {tk::kKeyBackspace}, ""},
        EditCase{"BackspaceDeletesBeforeTheCursor", "abc", {tk::kKeyLeft, tk::kKeyBackspace}, "ac"},
        EditCase{"BackspaceAtTheStartDoesNothing", "abc", {tk::kKeyHome, tk::kKeyBackspace}, "abc"},
        EditCase{"DelDeletesUnderTheCursor", "abc", {tk::kKeyHome, tk::kKeyDel}, "bc"},
        EditCase{"DelAtTheEndDoesNothing", "abc", {tk::kKeyEnd, tk::kKeyDel}, "abc"},
        EditCase{"InsSwitchesToOverwriting", "abc", {tk::kKeyHome, tk::kKeyIns, 'x', 'y'}, "xyc"},
        EditCase{"OverwritingAtTheEndAppends", "ab", {tk::kKeyEnd, tk::kKeyIns, 'x'}, "abx"},
        EditCase{"InsAgainSwitchesBackToInserting",
                 "ab",
                 {tk::kKeyHome, tk::kKeyIns, tk::kKeyIns, 'x'},
                 "xab"},
        EditCase{"TypingStopsAtTheMaximumLength", "", {'a', 'b', 'c', 'd', 'e', 'f'}, "abcd", 4},
        EditCase{"CtrlYEmptiesTheLine", "abc", {tk::kKeyLeft, kCtrlY, 'z'}, "z"},
        EditCase{"CyrillicLettersAreTyped", "", {0x21A0, 0x1EE1}, "\xA0\xE1"}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return info.param.name; });

TEST_F(InputLineTest, ALongTextScrollsWithArrowsAtTheCutEnds) {
    // Width 8 leaves 6 columns of text between the arrow columns; the line starts at screen
    // column 12 of row 7.
    auto dialog = LineDialog(8, 20, "abcdefghij");
    std::vector<std::string> rows;
    std::vector<int> cursorColumns;
    Script({tk::kKeyHome, tk::kKeyEnter}, [&] {
        rows.push_back(Row(7, 12, 8));
        cursorColumns.push_back(machine.Video().GetCursor(0).column);
    });

    program->ExecView(dialog);
    EXPECT_EQ(rows, (std::vector<std::string>{"◄efghij ", " abcdef►"}));
    // At first the cursor stands after 'j': six letters fill columns 13 to 18, so it is at 19, on
    // the right arrow's column. Home brings it to 13, the first text column.
    EXPECT_EQ(cursorColumns, (std::vector<int>{19, 13}));
}

TEST_F(InputLineTest, TheDataKeepsTheTextCutToTheMaximumLength) {
    auto dialog = LineDialog(22, 5, "abcdefgh");
    EXPECT_EQ(TextOf(*dialog), "abcde");
    EXPECT_EQ(dialog->DataSize(), 6u) << "a length byte and five characters";
}

}  // namespace
}  // namespace tktest
