#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "platform/toolkit/commands.h"
#include "platform/toolkit/key_codes.h"
#include "toolkit_fixture.h"

namespace tktest {
namespace {

using tk::kKeyF1;
constexpr std::uint16_t kCmdHelp = 900;
constexpr std::uint16_t kCmdAsk = 901;
constexpr std::uint16_t kDialogContext = 10;
constexpr std::uint16_t kBoxContext = 20;
constexpr std::uint16_t kHelpContext = 30;

// One status definition for each level, F1 asking for help in the dialog and in the box.
std::vector<tk::StatusDef> LevelHints() {
    return {{0, 0, {{"~Alt-X~ Desktop", tk::kKeyAltX, tk::kCmdQuit}}},
            {kDialogContext, kDialogContext, {{"~F1~ Dialog", kKeyF1, kCmdHelp}}},
            {kBoxContext, kBoxContext, {{"~F1~ Box", kKeyF1, kCmdHelp}}},
            {kHelpContext, kHelpContext, {{"~Esc~ Help", 0, 0}}}};
}

// The application's way with help: its event fetch opens a help window on the help command,
// from inside whatever modal loop is fetching. Its idle hook counts the passes.
class HelpingProgram : public TestProgram {
  public:
    using TestProgram::TestProgram;
    void GetEvent(tk::Event& event) override {
        TestProgram::GetEvent(event);
        fetched.push_back(event.what);
        if (event.IsCommand(kCmdHelp)) {
            auto help = std::make_unique<tk::Dialog>(tk::Rect(20, 2, 60, 12), "Help");
            help->SetHelpCtx(kHelpContext);
            ExecView(help);
            event.Clear();
        }
    }
    std::vector<tk::EventKind> fetched;
    int idlePasses = 0;

  protected:
    void OnIdle() override { ++idlePasses; }
};

// A dialog whose button asks a question in a box of its own, as a file dialog asks before it
// overwrites a file.
class AskingDialog : public tk::Dialog {
  public:
    AskingDialog() : Dialog(tk::Rect(5, 4, 55, 18), "Save") {
        SetHelpCtx(kDialogContext);
        Insert(std::make_unique<tk::Button>(tk::Rect(2, 10, 14, 12), "Ask", kCmdAsk,
                                            tk::kButtonDefault));
        SelectNext();
    }
    bool HandleEvent(tk::Event& event) override {
        if (event.IsCommand(kCmdAsk)) {
            auto box = MakeButtonDialog({{"OK", tk::kCmdOk}});
            box->SetHelpCtx(kBoxContext);
            boxAnswer = Owner()->ExecView(box);
            event.Clear();
            return true;
        }
        return Dialog::HandleEvent(event);
    }
    std::uint16_t boxAnswer = 0;
};

class ProgramLoopTest : public ToolkitTest {
  protected:
    ProgramLoopTest() {
        program.reset();
        program = std::make_unique<HelpingProgram>(machine, LevelHints());
        program->DrawView();
    }
    HelpingProgram& Helping() { return static_cast<HelpingProgram&>(*program); }

    // Every cell of the screen, characters and attributes, a row to a line.
    std::vector<std::string> Screen() const {
        std::vector<std::string> rows;
        for (int row = 0; row < 25; ++row) {
            std::string attributes;
            for (int column = 0; column < 80; ++column) {
                attributes += "0123456789ABCDEF"[Attribute(row, column) >> 4];
                attributes += "0123456789ABCDEF"[Attribute(row, column) & 15];
            }
            rows.push_back(Row(row) + " " + attributes);
        }
        return rows;
    }
    std::string StatusText() const { return Row(24, 0, 14); }
};

// Help over a message box over a dialog: each level shows its own status line, and closing it
// brings back exactly the screen of the level below.
TEST_F(ProgramLoopTest, ThreeLevelsOfModalViewsEachGiveTheScreenBack) {
    auto dialog = std::make_unique<AskingDialog>();
    const std::vector<std::string> desktop = Screen();
    ASSERT_EQ(StatusText(), "Alt-X Desktop ");
    std::vector<std::vector<std::string>> screens;
    std::vector<std::string> statuses;
    Script({tk::kKeyEnter, kKeyF1, tk::kKeyEsc, tk::kKeyEsc, tk::kKeyEsc}, [&] {
        screens.push_back(Screen());
        statuses.push_back(StatusText());
    });

    EXPECT_EQ(program->ExecView(dialog), tk::kCmdCancel);
    EXPECT_EQ(dialog->boxAnswer, tk::kCmdCancel);
    EXPECT_EQ(statuses,
              (std::vector<std::string>{"F1 Dialog     ", "F1 Box        ", "Esc Help      ",
                                        "F1 Box        ", "F1 Dialog     "}));
    ASSERT_EQ(screens.size(), 5u);
    EXPECT_NE(screens[2], screens[1]) << "help is on screen";
    EXPECT_EQ(screens[3], screens[1]) << "help closed: the box over the dialog again";
    EXPECT_EQ(screens[4], screens[0]) << "box closed: the dialog alone again";
    // The status line follows at the program's next idle pass, as it does at every level.
    const std::vector<std::string> after = Screen();
    EXPECT_EQ(std::vector<std::string>(after.begin(), after.end() - 1),
              std::vector<std::string>(desktop.begin(), desktop.end() - 1))
        << "dialog closed: the desktop as it was";
}

// The front-end delivers one key per idle pass; the loop fetches each at once, never an empty
// event in between, and the program's hook runs on every pass whatever it does.
TEST_F(ProgramLoopTest, AKeyThatArrivesWhileIdleIsFetchedAtOnce) {
    auto dialog = std::make_unique<AskingDialog>();
    Script({'a', 'b', tk::kKeyEsc});

    EXPECT_EQ(program->ExecView(dialog), tk::kCmdCancel);
    // The dialog puts Esc back as its cancel command, which ends the loop.
    EXPECT_EQ(Helping().fetched,
              (std::vector<tk::EventKind>{tk::EventKind::KeyDown, tk::EventKind::KeyDown,
                                          tk::EventKind::KeyDown, tk::EventKind::Command}));
    EXPECT_EQ(Helping().idlePasses, 3);
}

TEST_F(ProgramLoopTest, TheCallerReachesTheRunningDialogThroughItsOwnPointer) {
    auto dialog = std::make_unique<AskingDialog>();
    std::vector<bool> reachable;
    Script({'a', tk::kKeyEsc}, [&] {
        reachable.push_back(dialog != nullptr && dialog->GetState(tk::ViewState::Modal) &&
                            dialog->Owner() == &Desktop());
    });

    EXPECT_EQ(program->ExecView(dialog), tk::kCmdCancel);
    EXPECT_EQ(reachable, (std::vector<bool>{true, true}));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Owner(), nullptr);
}

// The adapter switches to 50 rows and the screen variables say so: the desktop grows under the
// status line, which moves to the last row, and all of it is drawn again.
TEST_F(ProgramLoopTest, AScreenOfAnotherSizeResizesTheDesktopAndMovesTheStatusLine) {
    for (const int rows : {50, 25}) {
        SCOPED_TRACE(rows);
        if (rows == 50) {
            machine.Video().LoadRom8x8(0);
        } else {
            machine.Video().SetMode(pc::kColourTextMode);
        }
        program->GetScreen().screenRows = static_cast<std::uint8_t>(rows);
        program->ScreenChanged();

        EXPECT_EQ(program->GetBounds(), tk::Rect(0, 0, 80, rows));
        EXPECT_EQ(Desktop().GetBounds(), tk::Rect(0, 0, 80, rows - 1));
        EXPECT_EQ(program->GetStatusLine()->GetBounds(), tk::Rect(-1, rows - 1, 80, rows));
        EXPECT_EQ(Row(rows - 1, 0, 14), "Alt-X Desktop ");
        EXPECT_EQ(Row(rows - 2, 0, 3), "░░░");
    }
}

}  // namespace
}  // namespace tktest
