/*
 * Tests the order in which a group passes events to its views. Recorder views write their names
 * into a shared log and are told by two flags how to react, so the log shows the route and where
 * it stopped. Keys and commands visit the preprocess views, the focused view and the postprocess
 * views; broadcasts go to the views from front to back. Most tests call HandleEvent directly and
 * need no running loop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/toolkit/commands.h"
#include "platform/toolkit/dialog.h"
#include "platform/toolkit/key_codes.h"
#include "toolkit_fixture.h"

namespace tktest {
namespace {

// A view that writes down every event it is handed, and acts on it as told.
class Recorder : public tk::View {
  public:
    Recorder(std::string name, std::vector<std::string>& log)
        : View(tk::Rect(0, 0, 1, 1)), name_(std::move(name)), log_(log) {
        // Accepts every kind of event, so that the mask does not keep one out of the log.
        SetEventMask(tk::kAllEvents);
    }
    // Clearing the event and reporting it as acted on are separate, so a test can have one without
    // the other. The name is logged first, so even a view that does nothing shows up.
    bool HandleEvent(tk::Event& event) override {
        log_.push_back(name_);
        if (clears) {
            event.Clear();
        }
        return acts;
    }
    // The value HandleEvent returns; true ends the route of a key or command, even if the event is
    // left as it was.
    bool acts = false;
    bool clears = false;

  private:
    std::string name_;
    std::vector<std::string>& log_;
};

class RoutingTest : public ToolkitTest {
  protected:
    RoutingTest() {
        // The order of insertion matters: a later view lies in front of an earlier one, so from
        // front to back the group holds pre, post, plain, focused. The broadcast test relies on
        // this.
        group = &Desktop().Insert(std::make_unique<tk::Group>(tk::Rect(0, 0, 10, 5)));
        auto& focusedView = group->Insert(std::make_unique<Recorder>("focused", log));
        focusedView.SetOption(tk::ViewOption::Selectable, true);
        focusedView.Select();
        plain = &group->Insert(std::make_unique<Recorder>("plain", log));
        post = &group->Insert(std::make_unique<Recorder>("post", log));
        post->SetOption(tk::ViewOption::PostProcess, true);
        pre = &group->Insert(std::make_unique<Recorder>("pre", log));
        pre->SetOption(tk::ViewOption::PreProcess, true);
        focused = &focusedView;
    }
    // The views write into the log until the program is gone.
    ~RoutingTest() override { program.reset(); }

    // A member of the derived fixture is destroyed before the base's program, so the destructor
    // has to drop the program, and with it the recorders, first.
    std::vector<std::string> log;
    tk::Group* group = nullptr;
    Recorder* focused = nullptr;
    Recorder* plain = nullptr;
    Recorder* pre = nullptr;
    Recorder* post = nullptr;
};

TEST_F(RoutingTest, KeysAndCommandsGoThroughPreprocessFocusedAndPostprocessViews) {
    // The loop takes a copy of each event because HandleEvent needs one it may change. "plain" is
    // missing from the expected route, as it has neither the focus nor a processing option.
    for (tk::Event event : {tk::Event::KeyDown(tk::kKeyDown), tk::Event::Command(500)}) {
        log.clear();
        EXPECT_FALSE(group->HandleEvent(event));
        EXPECT_EQ(log, (std::vector<std::string>{"pre", "focused", "post"}));
    }
}

TEST_F(RoutingTest, TheFirstViewThatActsEndsTheRouteEvenWithoutClearing) {
    focused->acts = true;
    tk::Event event = tk::Event::KeyDown(tk::kKeyDown);

    EXPECT_TRUE(group->HandleEvent(event));
    // "post" is not asked, because the focused view already returned true.
    EXPECT_EQ(log, (std::vector<std::string>{"pre", "focused"}));
    EXPECT_TRUE(event.IsKey(tk::kKeyDown)) << "the event stays as the view left it";
}

TEST_F(RoutingTest, ABroadcastReachesEveryViewUntilOneClearsIt) {
    tk::Event event = tk::Event::Broadcast(600);
    EXPECT_FALSE(group->HandleEvent(event));
    EXPECT_EQ(log, (std::vector<std::string>{"pre", "post", "plain", "focused"}))
        << "front to back";

    log.clear();
    post->clears = true;
    event = tk::Event::Broadcast(600);
    // The result is true because "post" cleared the event; its acts flag is still false. The two
    // views behind it see nothing.
    EXPECT_TRUE(group->HandleEvent(event));
    EXPECT_EQ(log, (std::vector<std::string>{"pre", "post"}));
}

TEST_F(RoutingTest, ADirectMessageReachesAViewWithoutTheFocus) {
    // Message hands the event straight to the view, with no group in between, so the log holds
    // this one name. The view only clears the event and does not report acting on it.
    plain->clears = true;
    EXPECT_TRUE(tk::Message(plain, tk::EventKind::Command, 700));
    EXPECT_EQ(log, (std::vector<std::string>{"plain"}));
}

TEST_F(RoutingTest, ADialogLeavesAKeyAloneThatItsControlActedOn) {
    auto& dialog = Desktop().Insert(std::make_unique<tk::Dialog>(tk::Rect(20, 5, 40, 12), "D"));
    auto& control = dialog.Insert(std::make_unique<Recorder>("control", log));
    control.SetOption(tk::ViewOption::Selectable, true);
    control.Select();
    // The control returns true but leaves the event intact, so the dialog has to go by the result.
    // If it looked only at the event, it would still take Esc as cancel, Enter as the default
    // button and Tab as a change of focus.
    control.acts = true;

    for (const std::uint16_t key : {tk::kKeyEsc, tk::kKeyEnter, tk::kKeyTab}) {
        tk::Event event = tk::Event::KeyDown(key);
        EXPECT_TRUE(dialog.HandleEvent(event));
        EXPECT_TRUE(event.IsKey(key));
    }
    EXPECT_EQ(dialog.Current(), &control) << "Tab did not move the focus";
    // A cancel command put back by the dialog would be fetched ahead of this key, so getting 'x'
    // first shows that none was waiting.
    PushKeys({'x'});
    tk::Event next;
    program->GetEvent(next);
    EXPECT_TRUE(next.IsKey('x')) << "Esc put no cancel command back";
}

}  // namespace
}  // namespace tktest
