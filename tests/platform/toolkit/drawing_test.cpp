/*
 * Puts views on the desktop and reads the characters and attributes back from the screen. Painted
 * gives a group or a fill view its own palette, so a colour can be followed from view to owner
 * down to the application's palette. The other tests overlap, clip, resize, hide and lock fill
 * views, whose letters show which view won each cell, while the desktop's pattern shows where none
 * lies.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/toolkit/group.h"
#include "toolkit_fixture.h"

namespace tktest {
namespace {

// A group or view with a palette of its own, to see colours resolve through the owners.
template <class Base>
class Painted : public Base {
  public:
    // The palette comes first and the rest goes to the base's constructor, so one template serves
    // a group (bounds) and a fill view (bounds and letter).
    template <class... Args>
    explicit Painted(tk::Palette palette, Args&&... args)
        : Base(std::forward<Args>(args)...), palette_(palette) {}
    tk::Palette GetPalette() const override { return palette_; }

  private:
    tk::Palette palette_;
};

class DrawingTest : public ToolkitTest {};

TEST_F(DrawingTest, ColourIndexResolvesThroughEveryOwnersPalette) {
    // view 2 -> group entry 3 -> desktop-level group entry 1 -> application entry 8 (0x7F).
    static constexpr std::array<std::uint8_t, 2> kOuter = {8, 2};
    static constexpr std::array<std::uint8_t, 3> kInner = {2, 2, 1};
    static constexpr std::array<std::uint8_t, 2> kView = {1, 3};
    auto& outer =
        Desktop().Insert(std::make_unique<Painted<tk::Group>>(kOuter, tk::Rect(0, 0, 10, 5)));
    auto& inner = outer.Insert(std::make_unique<Painted<tk::Group>>(kInner, tk::Rect(0, 0, 10, 5)));
    auto& view =
        inner.Insert(std::make_unique<Painted<FillView>>(kView, tk::Rect(0, 0, 4, 1), 'x'));

    EXPECT_EQ(view.MapColor(2), tk::kDefaultApplicationPalette[8 - 1]);
    // Entry 1 of the view is 1, entry 1 of the inner group is 2, entry 2 of the outer group is 2:
    // application entry 2.
    EXPECT_EQ(view.MapColor(1), tk::kDefaultApplicationPalette[2 - 1]);
    EXPECT_EQ(view.MapColor(3), tk::kErrorAttribute) << "index past the view's palette";
    // Entries count from 1, so 0 names none.
    EXPECT_EQ(view.MapColor(0), tk::kErrorAttribute);
    EXPECT_EQ(Attribute(0, 0), view.MapColor(1));
}

TEST_F(DrawingTest, ViewsInFrontHideWhatTheyCoverAndOwnersClip) {
    // The group covers columns 2 to 11 and rows 1 to 3, right and bottom edges being exclusive.
    // The 'b' view at column 3 of the group therefore starts at screen column 5.
    auto& group = Desktop().Insert(std::make_unique<tk::Group>(tk::Rect(2, 1, 12, 4)));
    group.Insert(std::make_unique<FillView>(tk::Rect(-2, 0, 20, 3), 'a'));
    group.Insert(std::make_unique<FillView>(tk::Rect(3, 1, 6, 2), 'b'));

    EXPECT_EQ(Row(0, 0, 14), "░░░░░░░░░░░░░░");
    EXPECT_EQ(Row(1, 0, 14), "░░aaaaaaaaaa░░");
    EXPECT_EQ(Row(2, 0, 14), "░░aaabbbaaaa░░");
}

TEST_F(DrawingTest, ViewsMayLiePartlyOffTheScreen) {
    Desktop().Insert(std::make_unique<FillView>(tk::Rect(76, 22, 86, 30), 'z'));
    Desktop().Insert(std::make_unique<FillView>(tk::Rect(-3, -2, 2, 1), 'q'));

    EXPECT_EQ(Row(23, 74, 6), "░░zzzz");
    EXPECT_EQ(Row(24, 74, 6), "      ") << "the desktop ends above the status line";
    EXPECT_EQ(Row(0, 0, 3), "qq░");
}

TEST_F(DrawingTest, HidingOrShrinkingAViewRedrawsWhatWasUnderIt) {
    auto& back = Desktop().Insert(std::make_unique<FillView>(tk::Rect(0, 0, 10, 2), 'b'));
    auto& front = Desktop().Insert(std::make_unique<FillView>(tk::Rect(2, 0, 8, 2), 'f'));
    ASSERT_EQ(Row(0, 0, 10), "bbffffffbb");

    // The new size is 3 by 1, so columns 5 to 7 of the first row and the whole second row go back
    // to the view behind.
    front.GrowTo({3, 1});
    EXPECT_EQ(Row(0, 0, 10), "bbfffbbbbb");
    EXPECT_EQ(Row(1, 0, 10), "bbbbbbbbbb");

    front.Hide();
    EXPECT_EQ(Row(0, 0, 10), "bbbbbbbbbb");
    front.Show();
    // The reference `back` is dead from here on.
    Desktop().Destroy(back);
    EXPECT_EQ(Row(0, 0, 10), "░░fff░░░░░");
}

TEST_F(DrawingTest, NothingOfALockedGroupReachesTheScreenUntilTheLastUnlock) {
    tk::Desktop& desktop = Desktop();
    // Locks are counted: two of them need two unlocks before anything is drawn.
    desktop.Lock();
    desktop.Lock();
    auto& view = desktop.Insert(std::make_unique<FillView>(tk::Rect(0, 0, 5, 1), 'L'));
    view.DrawView();
    desktop.Unlock();
    EXPECT_EQ(Row(0, 0, 5), "░░░░░");
    // Taken between the two unlocks, so that only the drawing done by the last one is counted.
    const int drawsBefore = view.draws;

    desktop.Unlock();
    EXPECT_EQ(Row(0, 0, 5), "LLLLL");
    EXPECT_EQ(view.draws, drawsBefore + 1) << "the last unlock draws the group once";
}

TEST_F(DrawingTest, AShadowDarkensTheCellsBelowAndRightOfTheView) {
    // The view covers columns 1 to 4 of rows 1 and 2. Its shadow lies one row down and two columns
    // to the right: columns 5 and 6 of row 2, columns 3 to 6 of row 3.
    auto& window = Desktop().Insert(std::make_unique<FillView>(tk::Rect(1, 1, 5, 3), 'w'));
    window.SetState(tk::ViewState::Shadow, true);

    EXPECT_EQ(Attribute(1, 5), tk::kDefaultApplicationPalette[0]) << "first row has no shadow";
    EXPECT_EQ(Attribute(2, 5), tk::kShadowAttribute);
    EXPECT_EQ(Attribute(2, 6), tk::kShadowAttribute);
    EXPECT_EQ(Attribute(3, 2), tk::kDefaultApplicationPalette[0]);
    EXPECT_EQ(Attribute(3, 3), tk::kShadowAttribute);
    EXPECT_EQ(Attribute(3, 6), tk::kShadowAttribute);
    EXPECT_EQ(Attribute(3, 7), tk::kDefaultApplicationPalette[0]);
    EXPECT_EQ(Row(3, 0, 8), "░░░░░░░░") << "the shadow keeps the characters";
}

}  // namespace
}  // namespace tktest
