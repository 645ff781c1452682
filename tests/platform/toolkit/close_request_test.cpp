// A close request of the front-end (the window's close button, a termination signal): the open
// dialogs end as Esc ends them, innermost first, then the program hears Alt-X, whose question a
// second request leaves alone.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "platform/toolkit/commands.h"
#include "platform/toolkit/key_codes.h"
#include "toolkit_fixture.h"

namespace tktest {
namespace {

constexpr std::uint16_t kCmdAsk = 901;

// Delivers one step per idle pass: a key, or a close request (nothing); writes down first which
// views the program has open.
class CloseFrontEnd : public pc::FrontEnd {
  public:
    void Idle(pc::Machine& machine) override {
        seen.push_back(onIdle());
        if (steps.empty()) {
            throw pc::Halt{};
        }
        if (steps.front()) {
            machine.Keys().Push(*steps.front());
        } else {
            machine.RequestClose();
        }
        steps.pop_front();
    }

    std::deque<std::optional<std::uint16_t>> steps;
    std::function<std::string()> onIdle;
    std::vector<std::string> seen;
};

// A dialog whose default button opens a box over it, as the save dialog asks before it
// overwrites a file.
class AskingDialog : public tk::Dialog {
  public:
    explicit AskingDialog(std::function<void()> ask)
        : Dialog(tk::Rect(5, 4, 55, 18), "Save"), ask_(std::move(ask)) {
        Insert(std::make_unique<tk::Button>(tk::Rect(2, 10, 14, 12), "Ask", kCmdAsk,
                                            tk::kButtonDefault));
        SelectNext();
    }
    bool HandleEvent(tk::Event& event) override {
        if (event.IsCommand(kCmdAsk)) {
            event.Clear();
            ask_();
            return true;
        }
        return Dialog::HandleEvent(event);
    }

  private:
    std::function<void()> ask_;
};

// The editor's way out in small: 'd' opens a dialog whose Enter opens a box over it; Alt-X asks
// a question ("Quit" by Enter, "Stay" by Esc) before it quits. Each open view is named in `open`.
class AskingProgram : public TestProgram {
  public:
    explicit AskingProgram(pc::Machine& machine) : TestProgram(machine, {}) {}

    bool HandleEvent(tk::Event& event) override {
        if (event.IsKey(tk::kKeyAltX)) {
            event.Clear();
            if (RunBox("question", MakeButtonDialog({{"Quit", tk::kCmdOk, tk::kButtonDefault},
                                                     {"Stay", tk::kCmdNo}})) == tk::kCmdOk) {
                EndModal(tk::kCmdQuit);
            }
            return true;
        }
        if (event.IsKey('d')) {
            event.Clear();
            auto dialog = std::make_unique<AskingDialog>([this] {
                RunBox("box", MakeButtonDialog({{"OK", tk::kCmdOk, tk::kButtonDefault}}));
            });
            RunBox("dialog", std::move(dialog));
            return true;
        }
        return TestProgram::HandleEvent(event);
    }

    std::string Open() const {
        std::string names;
        for (const std::string& name : open) {
            names += (names.empty() ? "" : "/") + name;
        }
        return names;
    }

    std::vector<std::string> open;
    std::vector<std::string> ended;  // each view with the command that ended it

  private:
    std::uint16_t RunBox(const std::string& name, std::unique_ptr<tk::Dialog> view) {
        open.push_back(name);
        const std::uint16_t answer = ExecView(view);
        open.pop_back();
        ended.push_back(name + " " + std::to_string(answer));
        return answer;
    }
};

class CloseRequestTest : public ::testing::Test {
  protected:
    CloseRequestTest() {
        machine.AttachFrontEnd(&frontEnd);
        frontEnd.onIdle = [this] { return program.Open(); };
        program.DrawView();
    }

    pc::Machine machine;
    CloseFrontEnd frontEnd;
    AskingProgram program{machine};
};

constexpr std::optional<std::uint16_t> kClose = std::nullopt;

// The box and the dialog end as cancelled, the question comes; a second request while it is open
// changes nothing, and the user's answer decides.
TEST_F(CloseRequestTest, EndsTheDialogsThenAsksOnceAndTheAnswerDecides) {
    frontEnd.steps = {'d', tk::kKeyEnter, kClose, kClose, tk::kKeyEnter};
    EXPECT_EQ(program.Run(), tk::kCmdQuit);
    const std::string cancel = std::to_string(tk::kCmdCancel);
    EXPECT_EQ(program.ended, (std::vector<std::string>{"box " + cancel, "dialog " + cancel,
                                                       "question " + std::to_string(tk::kCmdOk)}));
    EXPECT_EQ(frontEnd.seen,
              (std::vector<std::string>{"", "dialog", "dialog/box", "question", "question"}));
}

// Stay: the program goes on as it was, and a later request asks again.
TEST_F(CloseRequestTest, AQuestionAnsweredStayLeavesTheProgramRunningUntilTheNextRequest) {
    frontEnd.steps = {kClose, tk::kKeyEsc, kClose, tk::kKeyEnter};
    EXPECT_EQ(program.Run(), tk::kCmdQuit);
    EXPECT_EQ(program.ended, (std::vector<std::string>{"question " + std::to_string(tk::kCmdCancel),
                                                       "question " + std::to_string(tk::kCmdOk)}));
    EXPECT_EQ(frontEnd.seen, (std::vector<std::string>{"", "question", "", "question"}));
}

// A key typed before the request in the same pass is taken first: its box opens, and ends.
TEST_F(CloseRequestTest, AKeyBeforeTheRequestComesFirst) {
    frontEnd.steps = {'d', kClose, tk::kKeyEnter};
    frontEnd.onIdle = [this] {
        if (program.Open() == "dialog") {
            machine.Keys().Push(tk::kKeyEnter);
        }
        return program.Open();
    };
    EXPECT_EQ(program.Run(), tk::kCmdQuit);
    const std::string cancel = std::to_string(tk::kCmdCancel);
    EXPECT_EQ(program.ended, (std::vector<std::string>{"box " + cancel, "dialog " + cancel,
                                                       "question " + std::to_string(tk::kCmdOk)}));
}

// A program waiting for any key through the BIOS (the character table of -V) ends its wait.
TEST_F(CloseRequestTest, EndsAWaitForAnyKeyAsAltX) {
    frontEnd.steps = {kClose};
    EXPECT_EQ(machine.WaitForKey(), tk::kKeyAltX);
}

}  // namespace
}  // namespace tktest
