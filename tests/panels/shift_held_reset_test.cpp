// The font operations collapse the block and put the marker home while a Shift key is held; no
// pixel of the new font may be painted on the way.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <sstream>

#include "app/application.h"
#include "app/program_main.h"
#include "document/font_document.h"
#include "panels/glyph_editor_view.h"
#include "platform/dos/dos.h"
#include "platform/pc/machine.h"
#include "platform/toolkit/key_codes.h"
#include "platform/toolkit/program.h"
#include "support/temp_dir.h"
#include "video/adapter_operations.h"

namespace korvelin {
namespace {

constexpr std::uint8_t kLeftShift = pc::BiosDataArea::kLeftShift;

// Runs one step each time the program waits for input, then stops the program.
class StepFrontEnd : public pc::FrontEnd {
  public:
    // Once the queue is empty, the thrown Halt unwinds out of the running program to the catch in
    // RunEditor; that is how a test run normally ends.
    void Idle(pc::Machine& machine) override {
        if (steps.empty()) {
            throw pc::Halt{};
        }
        // The step is moved out and popped before it runs, so the front of the queue is already
        // the next step while this one works on the machine.
        const std::function<void(pc::Machine&)> step = std::move(steps.front());
        steps.pop_front();
        step(machine);
    }

    std::deque<std::function<void(pc::Machine&)>> steps;
};

// The editor's document and glyph editor while it runs.
EditorWatch watch;

// Goes through watch.application, so call it and Editor() only from within a step, while RunEditor
// has the program running.
FontDocument& Document() {
    return watch.application->Document();
}

const GlyphEditorView& Editor() {
    return *watch.application->Panels().editor;
}

// Plays the steps in order, one per wait for input. Reaching the catch is success; an ordinary
// return of the program means that steps may have been left unplayed, and fails the test.
void RunEditor(std::deque<std::function<void(pc::Machine&)>> steps) {
    const testsupport::TempDir dir;
    pc::Machine machine;
    StepFrontEnd frontEnd;
    frontEnd.steps = std::move(steps);
    machine.AttachFrontEnd(&frontEnd);
    std::ostringstream output;
    dos::Dos dos(dir.Path(), {}, output);
    try {
        WatchedProgramMain(machine, dos, watch);
        ADD_FAILURE() << "the program ended before its steps did";
    } catch (const pc::Halt&) {
    }
    // The front end is declared after the machine and so is destroyed first; detaching it keeps
    // the machine from holding a dangling pointer.
    machine.AttachFrontEnd(nullptr);
}

// Queues the bare key code. The Shift state is separate and stays as the last Shift step set it.
std::function<void(pc::Machine&)> Key(std::uint16_t code) {
    return [code](pc::Machine& machine) { machine.Keys().Push(code); };
}

std::function<void(pc::Machine&)> Shift(bool down) {
    return [down](pc::Machine& machine) { machine.Keys().SetShiftFlags(down ? kLeftShift : 0); };
}

// Reads the glyphs back from the adapter, so that a test can check the loaded font apart from the
// document's copy.
FontImage BankZero(pc::Machine& machine) {
    FontImage bank;
    SoftReadFont(machine, bank, 0, 0, kGlyphCount);
    return bank;
}

// Ctrl-PgDn goes to code 255, and two Lefts under Shift stretch the block down to 253. Shift is
// never released, so the reset has to drop the anchor itself.
TEST(FontReset, TheBlockCollapsesWhateverTheShiftKeysDo) {
    CharSelection after;
    RunEditor({
        Key(tk::kKeyCtrlPgDn),
        Shift(true),
        Key(tk::kKeyLeft),
        Key(tk::kKeyLeft),
        [&](pc::Machine&) {
            // Inside a lambda a failed ASSERT leaves only this step; the checks after RunEditor
            // still run.
            ASSERT_EQ(Document().First(), 253);
            Document().ReplaceFont(Document().Font(), Document().Height(), Document().State());
            after = Document().Block();
            EXPECT_EQ(Document().First(), 0);
            EXPECT_EQ(Document().Last(), 0);
        },
    });
    EXPECT_EQ(after.current, 0);
    EXPECT_EQ(after.anchor, 0);
}

TEST(FontReset, ANewHeightPutsTheMarkerHomeWithoutPainting) {
    FontImage fontBefore;
    FontImage bankBefore;
    RunEditor({
        Key(tk::kKeyEnter),
        Key(tk::kKeyRight),
        Key(tk::kKeyDown),
        Shift(true),
        [&](pc::Machine& machine) {
            // Both snapshots are taken after the keys and just before the call. The same font goes
            // back in with only the height changed, so any difference afterwards is a painted
            // pixel.
            fontBefore = Document().Font();
            bankBefore = BankZero(machine);
            Document().ReplaceFont(fontBefore, 8, Document().State());
            EXPECT_EQ(Editor().MarkerX(), 0);
            EXPECT_EQ(Editor().MarkerY(), 0);
            EXPECT_EQ(Document().Height(), 8);
            EXPECT_EQ(Editor().Size(), (tk::Point{16, 8}));
            EXPECT_TRUE(Document().Font() == fontBefore);
            EXPECT_TRUE(BankZero(machine) == bankBefore);
            EXPECT_FALSE(Document().FontModified());
        },
    });
}

}  // namespace
}  // namespace korvelin
