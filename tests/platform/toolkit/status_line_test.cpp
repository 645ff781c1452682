/*
 * Checks how the status line picks a definition by the help context of the focused view, turns
 * keys into commands and lays out its items on screen row 24. Focus inserts a view with a given
 * context and updates the line; CommandOf then sends one key through the program's event fetch.
 * Two tests change the focus without that update, to show that presenting the screen or idling
 * brings the line up to date.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/pc/cp866.h"
#include "platform/toolkit/key_codes.h"
#include "toolkit_fixture.h"

namespace tktest {
namespace {

using namespace cp866::literals;

using tk::kKeyCtrlBreak;
using tk::kKeyF1;
using tk::kKeyGrayPlus;

std::vector<tk::StatusDef> Definitions() {
    // The lists overlap on purpose: Gray+ is bound twice in the first definition, and context 1005
    // lies in both the second and the third, so the tests can tell that the first match wins.
    return {
        {1001,
         1001,
         {{"", kKeyGrayPlus, 1003},
          {std::string("~ F1 ~ Помощь"_866), kKeyF1, 115},
          {"~ Gray+ ~ Next", kKeyGrayPlus, 1999},
          {"~ Space ~ Dot", 0, 105}}},
        {1002, 1010, {{"~Esc~ Back", tk::kKeyEsc, 11}}},
        {1005, 1005, {{"~Esc~ Shadowed by the range before", tk::kKeyEsc, 12}}},
    };
}

// A selectable view that carries a help context.
class ContextView : public tk::View {
  public:
    ContextView(int x, std::uint16_t context) : View(tk::Rect(x, 0, x + 1, 1)) {
        SetOption(tk::ViewOption::Selectable, true);
        SetHelpCtx(context);
    }
};

class StatusLineTest : public ToolkitTest {
  protected:
    StatusLineTest() : ToolkitTest(Definitions()) {}

    tk::View& Focus(std::uint16_t context) {
        // Each view takes the next column, so the views do not cover one another. The new view
        // becomes the focused one, and Update makes the line take over its context.
        auto& view = Desktop().Insert(std::make_unique<ContextView>(next_++, context));
        program->GetStatusLine()->Update();
        return view;
    }
    // What the fetch makes of one key: its command, or nothing when it stays a key.
    std::optional<std::uint16_t> CommandOf(std::uint16_t key) {
        PushKeys({key});
        tk::Event event;
        program->GetEvent(event);
        return event.what == tk::EventKind::Command ? std::optional(event.command) : std::nullopt;
    }

  private:
    int next_ = 0;
};

TEST_F(StatusLineTest, TheFirstMatchingItemOfTheDefinitionInUseTurnsAKeyIntoItsCommand) {
    Focus(1001);
    EXPECT_EQ(CommandOf(kKeyGrayPlus), 1003) << "the first item, which has no text";
    EXPECT_EQ(CommandOf(kKeyF1), 115);
    EXPECT_EQ(CommandOf(kKeyCtrlBreak), std::nullopt) << "an item without a key never matches";
    EXPECT_EQ(CommandOf('x'), std::nullopt);
    EXPECT_EQ(CommandOf(tk::kKeyEsc), std::nullopt) << "bound only in another definition";

    Focus(1005);
    EXPECT_EQ(CommandOf(tk::kKeyEsc), 11) << "the first range that holds the context wins";
}

TEST_F(StatusLineTest, ItemsWithTextFollowEachOtherFromColumnZero) {
    Focus(1001);
    EXPECT_EQ(Row(24, 0, 34), " F1  Помощь   Gray+  Next   Space ");
    EXPECT_EQ(Attribute(24, 0), tk::kDefaultApplicationPalette[3]) << "shortcut colour";
    EXPECT_EQ(Attribute(24, 5), tk::kDefaultApplicationPalette[1]) << "normal colour";
}

// A notice presented right after a dialog closed must not show the dialog's hints: presenting
// brings the status line up to date without an idle pass.
TEST_F(StatusLineTest, PresentingTheScreenShowsTheStatusLineOfTheContextInUse) {
    Focus(1001);
    tk::View& later = Desktop().Insert(std::make_unique<ContextView>(10, 1002));
    later.Select();
    // Selecting the view has not changed the line yet, so the new text below can only come from
    // Present.
    ASSERT_EQ(Row(24, 0, 34), " F1  Помощь   Gray+  Next   Space ");
    program->Present();
    EXPECT_EQ(Row(24, 0, 10), "Esc Back  ");
}

TEST_F(StatusLineTest, AContextWithoutADefinitionShowsAnEmptyLine) {
    Focus(1001);
    Focus(2000);
    EXPECT_EQ(Row(24), std::string(80, ' '));
    EXPECT_EQ(CommandOf(kKeyF1), std::nullopt);
}

TEST_F(StatusLineTest, TheLineFollowsTheFocusWhenTheProgramIdles) {
    tk::View& table = Focus(1001);
    Focus(1003);
    ASSERT_EQ(Row(24, 0, 10), "Esc Back  ");
    table.Select();
    // With no keys scripted, the first idle throws Halt. The line must have been updated before
    // that point, as nothing runs after it.
    Script({});
    EXPECT_THROW(program->Run(), pc::Halt);
    EXPECT_EQ(Row(24, 0, 11), " F1  Помощь");
}

class NarrowStatusLineTest : public ToolkitTest {
  protected:
    NarrowStatusLineTest()
        : ToolkitTest({{0,
                        0xFFFF,
                        {{"~A~ " + std::string(70, 'a'), 0x1E61, 1},
                         {"~B~ bbbbbbb", 0x3062, 2},
                         {"~C~", 0x2E63, 3}}}}) {}
};

TEST_F(NarrowStatusLineTest, AnItemThatDoesNotFitIsLeftOutWithAllAfterIt) {
    Desktop().DrawView();
    program->GetStatusLine()->DrawView();
    EXPECT_EQ(Row(24, 70, 10), "aa        ") << "C would fit, but B before it does not";
}

}  // namespace
}  // namespace tktest
