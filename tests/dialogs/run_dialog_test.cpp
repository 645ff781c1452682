/*
 * Runs a small dialog through RunDialog, RunDialogInPlace and RunDialogCentred and checks where it
 * stands, what its shadow covers, what it answers and what becomes of the data record.
 * ChoiceDialog builds the dialog anew for each use, and the scripted keys drive it one per idle
 * pass. The in-place and centred calls are handed the dialog for good, while RunDialog works on
 * the caller's own pointer, which the tests use to run a dialog twice. Several tests compare the
 * desktop cells before and after, so that anything left behind shows.
 */
#include "dialogs/run_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "dialogs/box_button.h"
#include "dialogs/message_box.h"
#include "platform/pc/cp866.h"
#include "platform/toolkit/key_codes.h"
#include "platform/toolkit/radio_buttons.h"
#include "screen_fixture.h"
#include "ui/commands.h"

namespace dialogtest {
namespace {

using namespace cp866::literals;
using korvelin::AppDialog;
using korvelin::BoxButton;

using tk::kKeyF2;
using tk::kKeySpace;

// Refuses to be run, as a dialog does whose controls cannot be filled in.
class Unwilling : public tk::View {
  public:
    Unwilling() : View(tk::Rect(1, 2, 5, 3)) {}
    // Refuses only the question whether the dialog may run at all; any other command is let
    // through.
    bool Valid(std::uint16_t command) override { return command != tk::kCmdValid; }
};

// Asks a question in a message box when F2 reaches the dialog, as the file dialog asks before
// overwriting a file.
class Asker : public tk::View {
  public:
    explicit Asker(tk::Program& program) : View(tk::Rect(1, 2, 5, 3)), program_(program) {
        // The focus is on the radio buttons when F2 arrives, so this view asks to be offered keys
        // ahead of the focused one.
        SetOption(tk::ViewOption::PreProcess, true);
    }
    bool HandleEvent(tk::Event& event) override {
        if (!event.IsKey(kKeyF2)) {
            return false;
        }
        // The key counts as used before the box opens its own loop inside this handler.
        event.Clear();
        answer = korvelin::MessageBox(program_, "Заменить?"_866,
                                      korvelin::mbConfirmation | korvelin::mbYes);
        return true;
    }
    std::uint16_t answer = 0;

  private:
    // Only a reference is kept, so the program has to outlive the dialog that holds this view.
    tk::Program& program_;
};

// 30 x 8 at (5, 3): three radio buttons (data: the chosen one), then the buttons OK, which is
// the default, and Yes.
std::unique_ptr<AppDialog> ChoiceDialog() {
    auto dialog = std::make_unique<AppDialog>(tk::Rect(5, 3, 35, 11), "Choice");
    dialog->Insert(std::make_unique<tk::RadioButtons>(
        tk::Rect(2, 2, 28, 4), std::vector<std::string>{"one", "two", "three"}));
    dialog->Insert(
        std::make_unique<BoxButton>(tk::Rect(2, 5, 12, 8), "OK", tk::kCmdOk, tk::kButtonDefault));
    dialog->Insert(
        std::make_unique<BoxButton>(tk::Rect(12, 5, 22, 8), "Yes", tk::kCmdYes, tk::kButtonNormal));
    // The tests count on the focus being on the radio buttons at the start: Down changes the
    // choice at once, and two Tabs lead past OK to Yes.
    dialog->SelectNext();
    return dialog;
}

class RunDialogTest : public ScreenTest {
  protected:
    void ExpectShadedAt(int row, int column) {
        // The pattern is computed, not read from the screen, so the expected colour does not
        // depend on what the dialog drew.
        const pc::Cell under = PatternView::CellAt(row, column);
        EXPECT_EQ(ShotCell(row, column).character, under.character) << row << "," << column;
        EXPECT_EQ(ShotCell(row, column).attribute, (under.attribute & 0x08) != 0 ? 0x0A : 0x01)
            << row << "," << column;
    }
    void ExpectUntouchedAt(int row, int column) {
        EXPECT_EQ(ShotCell(row, column), PatternView::CellAt(row, column)) << row << "," << column;
    }
};

TEST_F(RunDialogTest, InPlaceKeepsTheDialogsOriginAndTheShadowTrailsIt) {
    ShotAtFirstIdle({tk::kKeyEsc});
    EXPECT_EQ(korvelin::RunDialogInPlace(*program, ChoiceDialog(), nullptr), korvelin::CmdCancel);

    // The dialog covers columns 5 to 34 and rows 3 to 10; these are its title bar, the left end of
    // the frame line below and the bottom right corner.
    EXPECT_EQ(ShotCell(3, 5).attribute, 0xFD);
    EXPECT_EQ(ShotCell(4, 5).character, 0xC4);
    EXPECT_EQ(ShotCell(10, 34).character, 0xC7);
    // The shadow is set off by one row and two columns, which leaves the cell beside the title bar
    // and the first two cells of row 11 alone.
    ExpectUntouchedAt(3, 35);
    ExpectUntouchedAt(11, 5);
    ExpectUntouchedAt(11, 6);
    for (int row = 4; row <= 11; ++row) {
        ExpectShadedAt(row, 35);
        ExpectShadedAt(row, 36);
    }
    for (int column = 7; column <= 36; ++column) {
        ExpectShadedAt(11, column);
    }
}

TEST_F(RunDialogTest, CentredOneRowBelowTheMiddle) {
    ShotAtFirstIdle({tk::kKeyEsc});
    korvelin::RunDialogCentred(*program, ChoiceDialog(), nullptr);
    // (80 - 30) / 2 = 25, (24 - 8) / 2 + 1 = 9.
    EXPECT_EQ(ShotCell(9, 25).attribute, 0xFD);
    EXPECT_EQ(ShotCell(10, 25).character, 0xC4);
    EXPECT_EQ(ShotCell(16, 54).character, 0xC7);
    ExpectUntouchedAt(9, 24);
    // The dialog ends on row 16, so its lower shadow is on row 17 and starts two columns in from
    // 25.
    ExpectShadedAt(17, 27);
}

// The record starts at 1, the second radio button, and Down moves to 2. OK and Yes both write the
// 2 back, while Esc leaves the 1 although the button on screen has moved.
TEST_F(RunDialogTest, DataComesBackAfterEveryAnswerButCancel) {
    struct Case {
        const char* name;
        std::initializer_list<std::uint16_t> keys;
        std::uint16_t answer;
        std::uint16_t chosen;
    };
    const Case cases[] = {
        {"OK", {tk::kKeyDown, tk::kKeyEnter}, korvelin::CmdOk, 2},
        {"Yes", {tk::kKeyDown, tk::kKeyTab, tk::kKeyTab, kKeySpace}, korvelin::CmdYes, 2},
        {"unchanged and OK", {tk::kKeyEnter}, korvelin::CmdOk, 1},
        {"cancel", {tk::kKeyDown, tk::kKeyEsc}, korvelin::CmdCancel, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tk::DataRecord record{std::uint16_t{1}};
        std::unique_ptr<AppDialog> dialog = ChoiceDialog();
        Script(c.keys);
        EXPECT_EQ(korvelin::RunDialog(*program, dialog, &record, true), c.answer);
        // Field gives a pointer, which has to be checked before the next line reads through it.
        ASSERT_NE(record.Field<std::uint16_t>(0), nullptr);
        EXPECT_EQ(*record.Field<std::uint16_t>(0), c.chosen);
        EXPECT_NE(dialog, nullptr) << "the caller keeps the dialog";
    }
}

// Each run moves one button down, from 0 to 1 and then to 2, so a second run that began afresh
// would end at 1.
TEST_F(RunDialogTest, TheCallerMayRunItsDialogAgain) {
    std::unique_ptr<AppDialog> dialog = ChoiceDialog();
    tk::DataRecord record{std::uint16_t{0}};
    Script({tk::kKeyDown, tk::kKeyEnter});
    ASSERT_EQ(korvelin::RunDialog(*program, dialog, &record, false), korvelin::CmdOk);
    // Taken between the two runs, so the comparison at the end tells whether the second one
    // cleaned up after itself.
    const std::vector<pc::Cell> before = DesktopCells();
    ShotAtFirstIdle({tk::kKeyDown, tk::kKeyEnter});
    EXPECT_EQ(korvelin::RunDialog(*program, dialog, &record, false), korvelin::CmdOk);
    EXPECT_EQ(*record.Field<std::uint16_t>(0), 2);
    // With false as the last argument the dialog stays at its own origin, column 5, row 3.
    EXPECT_EQ(ShotCell(4, 5).character, 0xC4);
    ExpectShadedAt(11, 7);
    EXPECT_EQ(DesktopCells(), before);
}

TEST_F(RunDialogTest, HelpContextDefaultsTo998AndOneGivenStays) {
    std::unique_ptr<AppDialog> plain = ChoiceDialog();
    std::unique_ptr<AppDialog> sized = ChoiceDialog();
    sized->SetHelpCtx(korvelin::HcFontSizeDialog);
    std::vector<std::uint16_t> seen;
    // A single key means a single idle pass, so each run adds exactly one context to the list. The
    // script is used up by then and has to be set again for the second run.
    Script({tk::kKeyEsc}, [&] { seen.push_back(program->TopView()->GetHelpCtx()); });
    korvelin::RunDialog(*program, plain, nullptr, true);
    Script({tk::kKeyEsc}, [&] { seen.push_back(program->TopView()->GetHelpCtx()); });
    korvelin::RunDialog(*program, sized, nullptr, true);
    EXPECT_EQ(seen,
              (std::vector<std::uint16_t>{korvelin::HcDialogDefault, korvelin::HcFontSizeDialog}));
}

TEST_F(RunDialogTest, DesktopIsDrawnOnceWithDialogAndShadowAndOnceWithout) {
    const int drawsBefore = pattern->draws;
    // A value below 0 means not looked yet; only the count at the first idle pass is kept.
    int drawsWhileUp = -1;
    Script({tk::kKeyTab, tk::kKeyEsc}, [&] {
        if (drawsWhileUp < 0) {
            drawsWhileUp = pattern->draws;
        }
    });
    korvelin::RunDialogCentred(*program, ChoiceDialog(), nullptr);
    EXPECT_EQ(drawsWhileUp, drawsBefore + 1);
    // One more draw after closing makes two in all, which also shows that the Tab in between did
    // not redraw the desktop.
    EXPECT_EQ(pattern->draws, drawsBefore + 2);
    EXPECT_FALSE(program->GetDesktop()->Locked());
    // The one view left is the patterned background.
    EXPECT_EQ(program->GetDesktop()->Subviews().size(), 1U) << "the shadow stays behind";
}

TEST_F(RunDialogTest, ADialogNotValidForRunningIsNotShownAndAnswersCancel) {
    std::unique_ptr<AppDialog> dialog = ChoiceDialog();
    dialog->Insert(std::make_unique<Unwilling>());
    tk::DataRecord record{std::uint16_t{1}};
    const std::vector<pc::Cell> before = DesktopCells();
    Script({tk::kKeyDown, tk::kKeyEnter});

    EXPECT_EQ(korvelin::RunDialog(*program, dialog, &record, true), korvelin::CmdCancel);
    // Keys are taken only on idle passes, so both still being there proves that the dialog's loop
    // never started.
    EXPECT_EQ(script.keys.size(), 2U) << "the dialog ran";
    EXPECT_EQ(*record.Field<std::uint16_t>(0), 1);
    EXPECT_EQ(DesktopCells(), before);
    EXPECT_FALSE(program->GetDesktop()->Locked());
    EXPECT_EQ(program->GetDesktop()->Subviews().size(), 1U);
}

TEST_F(RunDialogTest, AMessageBoxOverARunningDialogLeavesItAsItWas) {
    std::unique_ptr<AppDialog> dialog = ChoiceDialog();
    // Insert hands the view to the dialog and returns a reference to it. The answer can still be
    // read after the run because RunDialog leaves the dialog with the caller.
    Asker& asker = dialog->Insert(std::make_unique<Asker>(*program));
    const std::vector<pc::Cell> before = DesktopCells();
    std::vector<std::vector<pc::Cell>> screens;
    // Three idle passes give three pictures: the dialog alone before F2, the box over it before
    // Enter, and the dialog again before Esc.
    Script({kKeyF2, tk::kKeyEnter, tk::kKeyEsc}, [&] { screens.push_back(DesktopCells()); });

    EXPECT_EQ(korvelin::RunDialog(*program, dialog, nullptr, false), korvelin::CmdCancel);
    EXPECT_EQ(asker.answer, korvelin::CmdYes);
    ASSERT_EQ(screens.size(), 3U);
    EXPECT_NE(screens[1], screens[0]) << "no box";
    EXPECT_EQ(screens[2], screens[0]) << "the box left cells behind on the dialog";
    EXPECT_EQ(DesktopCells(), before);
}

// A program whose screen is not built yet has no desktop to run in.
class DesktopLessProgram : public tk::Program {
  public:
    // Leaves out InitProgram, which DialogProgram calls in its constructor, so no desktop is
    // built.
    explicit DesktopLessProgram(pc::Machine& machine) : Program(machine) {}
};

TEST_F(RunDialogTest, WithoutADesktopNothingRuns) {
    DesktopLessProgram bare(machine);
    std::unique_ptr<AppDialog> dialog = ChoiceDialog();
    // No keys are scripted: if either call started a loop, its first idle pass would throw
    // pc::Halt and fail the test.
    EXPECT_EQ(korvelin::RunDialog(bare, dialog, nullptr, true), korvelin::CmdCancel);
    EXPECT_EQ(korvelin::MessageBox(bare, "x", korvelin::mbCancel), korvelin::CmdCancel);
}

}  // namespace
}  // namespace dialogtest
