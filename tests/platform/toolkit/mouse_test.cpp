/*
 * Drives the toolkit with a scripted mouse. A test queues steps in the front end, and the running
 * program takes one step per idle pass, so it can handle a press before the release arrives. When
 * the queue is empty the front end throws pc::Halt, which the fixture's run helpers catch. Steps
 * that only look at state can be queued between mouse actions to see what each one did. The steps
 * must be queued before the loop starts, and positions are given as screen column, then row.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/pc/machine.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/commands.h"
#include "platform/toolkit/dialog.h"
#include "platform/toolkit/input_line.h"
#include "platform/toolkit/key_codes.h"
#include "platform/toolkit/list_box.h"
#include "platform/toolkit/radio_buttons.h"
#include "toolkit_fixture.h"

namespace tktest {
namespace {

// The two numbers differ so that the recorder's log shows which status item was pressed.
constexpr std::uint16_t kCmdClicked = 200;
constexpr std::uint16_t kCmdOther = 201;

// Each idle pass does one thing with the mouse (or presses a key); then the program stops.
class MouseFrontEnd : public pc::FrontEnd {
  public:
    void Idle(pc::Machine& machine) override {
        if (steps.empty()) {
            throw pc::Halt{};
        }
        // The step is called while still in the queue and popped afterwards, because popping
        // destroys the function object.
        steps.front()(machine);
        steps.pop_front();
    }

    // Queues two steps, so press and release fall in separate idle passes. The lambda captures by
    // value because the arguments are gone by the time it runs.
    void Click(int column, int row, bool doubleClick = false) {
        steps.push_back([=](pc::Machine& m) {
            m.Mouse().MoveToCell(column, row);
            m.Mouse().Press(pc::kLeftButton, doubleClick);
        });
        steps.push_back([](pc::Machine& m) { m.Mouse().Release(pc::kLeftButton); });
    }
    // Leaves the button down, for drags. A Move and a Release should follow.
    void Press(int column, int row) {
        steps.push_back([=](pc::Machine& m) {
            m.Mouse().MoveToCell(column, row);
            m.Mouse().Press(pc::kLeftButton);
        });
    }
    void Move(int column, int row) {
        steps.push_back([=](pc::Machine& m) { m.Mouse().MoveToCell(column, row); });
    }
    void Release() {
        steps.push_back([](pc::Machine& m) { m.Mouse().Release(pc::kLeftButton); });
    }
    // Negative values move a list's focus towards its first item: in the list test, -1 goes from
    // item 2 to item 1.
    void Wheel(int lines) {
        steps.push_back([=](pc::Machine& m) { m.Mouse().Scroll(lines); });
    }
    void Key(std::uint16_t code) {
        steps.push_back([=](pc::Machine& m) { m.Keys().Push(code); });
    }

    // Public, so that tests can push their own probes between the mouse actions.
    std::deque<std::function<void(pc::Machine&)>> steps;
};

// The commands that reach the desktop's focused view.
class CommandRecorder : public tk::View {
  public:
    // Selectable, so that Select can give this view the focus, which is where commands are routed.
    explicit CommandRecorder(tk::Rect bounds) : View(bounds) {
        SetOption(tk::ViewOption::Selectable, true);
    }
    // Clears what it records, so a command counts as handled here. kCmdQuit is passed on untouched
    // and stays out of the log.
    bool HandleEvent(tk::Event& event) override {
        if (event.what == tk::EventKind::Command && event.command != tk::kCmdQuit) {
            commands.push_back(event.command);
            event.Clear();
            return true;
        }
        return false;
    }
    std::vector<std::uint16_t> commands;
};

class MouseTest : public ::testing::Test {
  protected:
    MouseTest() {
        // The mouse is connected before the program is built, so the program starts on a machine
        // that has one.
        machine.Mouse().Connect();
        machine.AttachFrontEnd(&frontEnd);
        program = std::make_unique<TestProgram>(
            machine, std::vector<tk::StatusDef>{{0,
                                                 0xFFFF,
                                                 {{"~F2~ Save", 0x3C00, kCmdClicked},
                                                  {"~Space~ Dot", 0, kCmdOther},
                                                  {"~Alt-X~ Exit", tk::kKeyAltX, tk::kCmdQuit}}}});
    }

    // Runs the program's loop until the front-end has done all its steps.
    void Run() {
        try {
            program->Run();
        } catch (const pc::Halt&) {
        }
    }

    // Gives the command that ended the dialog, or 0 if the steps ran out first. A test that
    // expects a command therefore fails on a script that does not close the dialog, instead of
    // hanging.
    std::uint16_t RunDialog(tk::Dialog& dialog) {
        try {
            return program->ExecView(dialog);
        } catch (const pc::Halt&) {
            return 0;
        }
    }

    // Declared before the program, so that the program is destroyed first and the machine it runs
    // on outlives it.
    pc::Machine machine;
    MouseFrontEnd frontEnd;
    std::unique_ptr<TestProgram> program;
};

TEST_F(MouseTest, AProgramFindsTheMouseOnlyWhereOneIsConnected) {
    EXPECT_TRUE(program->HasMouse());
    // A second machine on which Connect is not called, for contrast with the fixture's own.
    pc::Machine bare;
    TestProgram without(bare, {});
    EXPECT_FALSE(without.HasMouse());
}

// The status line starts one column left of the screen: " F2 Save " covers columns 0-7,
// " Space Dot " 8-18.
TEST_F(MouseTest, APressOnAStatusItemSendsItsCommandAlsoForAnItemWithoutKey) {
    auto& recorder =
        program->GetDesktop()->Insert(std::make_unique<CommandRecorder>(tk::Rect(0, 0, 10, 10)));
    recorder.Select();
    // Column 3 lies in the first item and column 12 in the second, which has key code 0 and can be
    // reached only by its command. Column 60 is right of all three items, so the third click must
    // record nothing.
    frontEnd.Click(3, 24);
    frontEnd.Click(12, 24);
    frontEnd.Click(60, 24);
    Run();
    EXPECT_EQ(recorder.commands, (std::vector<std::uint16_t>{kCmdClicked, kCmdOther}));
}

class MouseDialogTest : public MouseTest {
  protected:
    // A dialog at (10, 5): a cluster of three at screen (12, 8), a list of five at (12, 12),
    // and an OK button at screen rows 18-19 from column 12.
    MouseDialogTest() {
        dialog = std::make_unique<tk::Dialog>(tk::Rect(10, 5, 50, 22), "Mouse");
        radios = &dialog->Insert(std::make_unique<tk::RadioButtons>(
            tk::Rect(2, 3, 22, 6), std::vector<std::string>{"One", "Two", "Three"}));
        list = &dialog->Insert(std::make_unique<tk::ListBox>(tk::Rect(2, 7, 22, 10), 1));
        list->NewList(std::make_unique<tk::StringCollection>(
            std::vector<std::string>{"a", "b", "c", "d", "e"}));
        dialog->Insert(std::make_unique<tk::Button>(tk::Rect(2, 13, 12, 15), "OK", tk::kCmdOk,
                                                    tk::kButtonDefault));
        dialog->SelectNext();
    }

    std::unique_ptr<tk::Dialog> dialog;
    tk::RadioButtons* radios = nullptr;
    tk::ListBox* list = nullptr;
};

TEST_F(MouseDialogTest, AClickOnAButtonPressesIt) {
    // The button's local bounds (2, 13, 12, 15) plus the dialog's origin (10, 5) cover columns
    // 12-21 of rows 18-19, so (14, 18) is inside.
    frontEnd.Click(14, 18);
    EXPECT_EQ(RunDialog(*dialog), tk::kCmdOk);
}

TEST_F(MouseDialogTest, LettingGoOffTheButtonTakesThePressBack) {
    frontEnd.Press(14, 18);
    // Column 40 is outside the button's columns 12-21. Had the press still counted, the answer
    // would be kCmdOk, not the cancel that Esc gives.
    frontEnd.Move(40, 18);
    frontEnd.Release();
    frontEnd.Key(tk::kKeyEsc);
    EXPECT_EQ(RunDialog(*dialog), tk::kCmdCancel);
}

TEST_F(MouseDialogTest, AClickOnAnItemOfTheClusterChoosesItAndFocusesTheCluster) {
    // The focus is put on the list first, so that finding it on the cluster afterwards proves the
    // click moved it. Row 10 is two below the cluster's first row 8, hence value 2.
    list->Select();
    frontEnd.Click(14, 10);
    frontEnd.Key(tk::kKeyEsc);
    RunDialog(*dialog);
    EXPECT_EQ(radios->Value(), 2);
    EXPECT_TRUE(radios->GetState(tk::ViewState::Selected));
}

// The list starts at screen row 12, so a click on row 13 focuses item 1. The drag from row 12 to
// row 14 ends on item 2, and one wheel step back gives item 1. Each probe runs after the steps
// queued before it, which gives 1, 2, 1.
TEST_F(MouseDialogTest, TheListFocusesWhatIsClickedFollowsADragAndScrollsByTheWheel) {
    std::vector<int> seen;
    frontEnd.Click(13, 13);
    frontEnd.steps.push_back([&](pc::Machine&) { seen.push_back(list->FocusedItem()); });
    frontEnd.Press(13, 12);
    frontEnd.Move(13, 14);
    frontEnd.Release();
    frontEnd.steps.push_back([&](pc::Machine&) { seen.push_back(list->FocusedItem()); });
    frontEnd.Wheel(-1);
    frontEnd.steps.push_back([&](pc::Machine&) { seen.push_back(list->FocusedItem()); });
    frontEnd.Key(tk::kKeyEsc);
    RunDialog(*dialog);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 1}));
}

// The first click focuses item 1. The second is flagged as a double click and acts as Enter, which
// the dialog turns into its default button's command.
TEST_F(MouseDialogTest, ADoubleClickInTheListIsEnter) {
    frontEnd.Click(13, 13);
    frontEnd.Click(13, 13, true);
    EXPECT_EQ(RunDialog(*dialog), tk::kCmdOk) << "Enter presses the default button";
    EXPECT_EQ(list->FocusedItem(), 1);
}

TEST_F(MouseDialogTest, AClickInAnInputLinePutsTheCursorThereAndTypingGoesThere) {
    // The line starts at screen column 34 and its text one cell further, so "C" is at 35 + 2 = 37.
    // Column 45 is the line's last cell, beyond the seven characters present after the "x", so the
    // cursor goes to the end.
    auto& line = dialog->Insert(std::make_unique<tk::InputLine>(tk::Rect(24, 3, 36, 4), 20));
    line.SetText("ABCDEF");
    frontEnd.Click(37, 8);  // before "C"
    frontEnd.Key('x');
    frontEnd.Click(45, 8);  // past the end
    frontEnd.Key('y');
    frontEnd.Key(tk::kKeyEsc);
    RunDialog(*dialog);
    EXPECT_EQ(line.Text(), "ABxCDEFy");
}

TEST_F(MouseDialogTest, TheCursorInvertsItsCellAndGivesItBackWhenItMovesOn) {
    // Filled by the first step, before the pointer reaches the cell. It lives outside the lambdas
    // because later steps compare against it.
    pc::Cell before;
    frontEnd.steps.push_back([&](pc::Machine& m) { before = m.Vga().text.At(8, 30); });
    frontEnd.Move(30, 8);
    // The mask drops bits 3 and 7 and the XOR flips the remaining colour bits: 0x1F becomes 0x17,
    // then 0x60. The character must stay as it was.
    frontEnd.steps.push_back([&](pc::Machine& m) {
        EXPECT_EQ(m.Vga().text.At(8, 30).character, before.character);
        EXPECT_EQ(m.Vga().text.At(8, 30).attribute,
                  static_cast<std::uint8_t>((before.attribute & 0x77) ^ 0x77));
    });
    frontEnd.Move(31, 8);
    frontEnd.steps.push_back([&](pc::Machine& m) { EXPECT_EQ(m.Vga().text.At(8, 30), before); });
    frontEnd.Key(tk::kKeyEsc);
    RunDialog(*dialog);
}

}  // namespace
}  // namespace tktest
