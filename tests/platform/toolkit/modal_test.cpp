/*
 * Tests how a modal loop ends. Each test hands a dialog to ExecView, or calls Run, with the keys
 * or the command lined up beforehand, and checks the command that comes back. The dialog's Valid
 * can refuse that command, in which case the loop keeps fetching keys. A pc::Halt thrown inside
 * the loop must leave the dialog detached and still owned by the caller.
 */
#include <gtest/gtest.h>

#include <vector>

#include "dialog_fixture.h"
#include "platform/toolkit/commands.h"
#include "platform/toolkit/key_codes.h"
#include "toolkit_fixture.h"

namespace tktest {
namespace {

// Refuses to end on kCmdOk the first time it is asked.
class StubbornDialog : public tk::Dialog {
  public:
    StubbornDialog() : Dialog(tk::Rect(10, 5, 50, 15), "Stubborn") {
        Insert(std::make_unique<tk::Button>(tk::Rect(2, 6, 12, 8), "OK", tk::kCmdOk,
                                            tk::kButtonDefault));
    }
    // Logs each query, so a test can count how often the loop asked. The flag is set before the
    // refusal returns, so a second kCmdOk goes to Dialog::Valid.
    bool Valid(std::uint16_t command) override {
        asked.push_back(command);
        if (command == tk::kCmdOk && !refused_) {
            refused_ = true;
            return false;
        }
        return Dialog::Valid(command);
    }
    std::vector<std::uint16_t> asked;

  private:
    bool refused_ = false;
};

class ModalTest : public ToolkitTest {};

TEST_F(ModalTest, ALoopWhoseValidityQueryRefusesTheCommandGoesOn) {
    auto dialog = std::make_unique<StubbornDialog>();
    std::vector<std::string> titleRows;
    // Row 5 from column 10, 40 cells wide, is the dialog's top edge, since its bounds are (10, 5,
    // 50, 15). Two keys give two snapshots, the second taken after the refused Enter.
    Script({tk::kKeyEnter, tk::kKeyEnter}, [&] { titleRows.push_back(Row(5, 10, 40)); });

    EXPECT_EQ(program->ExecView(dialog), tk::kCmdOk);
    EXPECT_EQ(dialog->asked, (std::vector<std::uint16_t>{tk::kCmdOk, tk::kCmdOk}));
    ASSERT_EQ(titleRows.size(), 2u);
    EXPECT_EQ(titleRows[1], titleRows[0]) << "the dialog is still on screen after the refusal";
    EXPECT_NE(titleRows[1].find("Stubborn"), std::string::npos);
}

struct AnswerCase {
    const char* name;
    std::vector<std::uint16_t> keys;
    std::uint16_t answer;
};

class DialogAnswerTest : public ModalTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(DialogAnswerTest, KeysGiveTheAnswer) {
    auto dialog = MakeButtonDialog(
        {{"Yes", tk::kCmdYes, tk::kButtonDefault}, {"No", tk::kCmdNo}, {"Other", 300}});
    frontEnd.script.assign(GetParam().keys.begin(), GetParam().keys.end());

    EXPECT_EQ(program->ExecView(dialog), GetParam().answer);
}

// In OtherCommandsDoNotEndTheLoop two Tabs reach "Other", and Space sends 300 without ending the
// loop. Two Shift-Tabs then go back to "Yes", where Space gives kCmdYes.
INSTANTIATE_TEST_SUITE_P(
    Keys, DialogAnswerTest,
    ::testing::Values(
        AnswerCase{"EnterPressesTheDefaultButton", {tk::kKeyEnter}, tk::kCmdYes},
        AnswerCase{"EnterPressesTheFocusedButton", {tk::kKeyTab, tk::kKeyEnter}, tk::kCmdNo},
        AnswerCase{"SpacePressesTheFocusedButton", {tk::kKeyTab, ' '}, tk::kCmdNo},
        AnswerCase{"EscCancelsWithoutACancelButton", {tk::kKeyEsc}, tk::kCmdCancel},
        AnswerCase{"OtherCommandsDoNotEndTheLoop",
                   {tk::kKeyTab, tk::kKeyTab, ' ', tk::kKeyShiftTab, tk::kKeyShiftTab, ' '},
                   tk::kCmdYes},
        AnswerCase{"TheDefaultReturnsWhenTheFocusLeavesTheButton",
                   {tk::kKeyTab, tk::kKeyShiftTab, tk::kKeyEnter},
                   tk::kCmdYes}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

TEST_F(ModalTest, AMachineStopPassesThroughTheLoopAndTheCallerKeepsTheDialog) {
    auto dialog = MakeButtonDialog({{"OK", tk::kCmdOk}});
    // Tab alone ends nothing, so the script runs dry inside the loop and pc::Halt has to travel
    // out through ExecView.
    Script({tk::kKeyTab});

    EXPECT_THROW(program->ExecView(dialog), pc::Halt);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Owner(), nullptr);
    EXPECT_FALSE(dialog->GetState(tk::ViewState::Modal));
    EXPECT_EQ(program->TopView(), nullptr);
    EXPECT_EQ(Desktop().Subviews().size(), 1u) << "only the background is left";
}

TEST_F(ModalTest, QuitEndsTheProgramLoop) {
    // Queued before Run, so the loop finds the command without a scripted key.
    program->PutEvent(tk::Event::Command(tk::kCmdQuit));
    EXPECT_EQ(program->Run(), tk::kCmdQuit);
}

}  // namespace
}  // namespace tktest
