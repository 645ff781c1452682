// The font's history on its own: how many steps it keeps, what it drops and when, drags made one
// step, and the saved state it can reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "document/font_history.h"
#include "support/busy_font.h"

namespace korvelin {
namespace {

using testsupport::BusyFont;

// Step `n` of a test writes its number into the first two rows of every slot first..last.
void Stamp(FontImage& font, int first, int last, int n) {
    for (int code = first; code <= last; ++code) {
        font[static_cast<std::size_t>(code)][0] = static_cast<std::uint8_t>(n);
        font[static_cast<std::size_t>(code)][1] = static_cast<std::uint8_t>(n >> 8);
    }
}

class FontHistoryTest : public testing::Test {
  protected:
    // An edit of the whole font, recorded first, as the workspace does.
    void EditAll(int n) {
        history.RecordEdit(glyphs, 0, 255, {});
        Stamp(font, 0, 255, n);
    }
    void Edit(int first, int last, int n) {
        history.RecordEdit(glyphs, first, last, {});
        Stamp(font, first, last, n);
    }
    void DragMove(int first, int last, int n) {
        history.RecordDragMove(glyphs, first, last, {});
        Stamp(font, first, last, n);
    }
    bool Undo() { return history.Undo(glyphs, height).has_value(); }
    bool Redo() { return history.Redo(glyphs, height).has_value(); }

    FontHistory history;
    FontHalves glyphs{BusyFont(), FontImage{}};
    FontImage& font = glyphs[0];
    CharHeight height = 16;
};

// A thousand edits of the whole font fit, and every one of them can be undone and redone.
TEST_F(FontHistoryTest, KeepsAThousandStepsOfTheWholeFont) {
    const FontImage start = font;
    for (int n = 1; n <= 1000; ++n) {
        EditAll(n);
    }
    const FontImage end = font;
    EXPECT_EQ(history.UndoCount(), 1000u);
    for (int n = 999; n >= 1; --n) {
        ASSERT_TRUE(Undo());
        FontImage expected = start;
        Stamp(expected, 0, 255, n);
        ASSERT_EQ(font, expected) << "after undoing back to step " << n;
    }
    ASSERT_TRUE(Undo());
    EXPECT_EQ(font, start);
    EXPECT_FALSE(Undo());
    EXPECT_EQ(font, start) << "an undo with nothing to undo changed the font";
    while (Redo()) {
    }
    EXPECT_EQ(font, end);
    EXPECT_EQ(history.RedoCount(), 0u);
}

// Past 64 MiB the oldest steps go, one by one, and the history never holds more; the steps left
// still take the font back to the state after the last one dropped. The saved state, at the
// start, went with the first step.
TEST_F(FontHistoryTest, DropsTheOldestStepsBeyondTheMemoryLimit) {
    const FontImage start = font;
    int steps = 0;
    std::size_t held = 0;
    while (history.UndoCount() == static_cast<std::size_t>(steps)) {
        held = history.UndoCount();
        EditAll(++steps);
        ASSERT_LE(history.MemoryUsed(), FontHistory::kMemoryLimit);
    }
    EXPECT_EQ(history.UndoCount(), held) << "one step in, one step out";
    EXPECT_GE(held, 1000u);
    EXPECT_GT(history.MemoryUsed(), FontHistory::kMemoryLimit - 2 * kFontBytes)
        << "the room was not used";
    EXPECT_FALSE(history.AtSavedState());

    for (int more = 0; more < 100; ++more) {
        EditAll(++steps);
    }
    EXPECT_EQ(history.UndoCount(), held);
    EXPECT_LE(history.MemoryUsed(), FontHistory::kMemoryLimit);

    while (Undo()) {
        EXPECT_FALSE(history.AtSavedState());
    }
    FontImage expected = start;
    Stamp(expected, 0, 255, steps - static_cast<int>(held));
    EXPECT_EQ(font, expected);
}

// Small steps cost little: far more than a thousand single-glyph edits fit.
TEST_F(FontHistoryTest, SmallStepsCostLittle) {
    for (int n = 1; n <= 20000; ++n) {
        Edit(n % 256, n % 256, n);
    }
    EXPECT_EQ(history.UndoCount(), 20000u);
    EXPECT_LT(history.MemoryUsed(), std::size_t{4} << 20);
}

// A new change after an undo drops the steps that could have been redone, and with them a saved
// state among them.
TEST_F(FontHistoryTest, ANewChangeDropsTheRedoSteps) {
    Edit(65, 65, 1);
    Edit(66, 70, 2);
    history.SetSaved(true);
    Edit(65, 70, 3);
    ASSERT_TRUE(Undo());
    ASSERT_TRUE(Undo());
    EXPECT_EQ(history.RedoCount(), 2u);
    const std::size_t memory = history.MemoryUsed();

    Edit(100, 100, 4);
    const FontImage afterNewChange = font;
    EXPECT_EQ(history.RedoCount(), 0u);
    EXPECT_EQ(history.UndoCount(), 2u);
    EXPECT_LT(history.MemoryUsed(), memory);
    EXPECT_FALSE(Redo());
    EXPECT_EQ(font, afterNewChange);
    ASSERT_TRUE(Undo());
    EXPECT_FALSE(history.AtSavedState());
    ASSERT_TRUE(Redo());
    EXPECT_FALSE(history.AtSavedState()) << "the saved state was among the dropped steps";
}

// The saved state moves with saves and new documents; undo and redo reach it from either side.
TEST_F(FontHistoryTest, TellsWhenTheFontIsAtItsSavedState) {
    EXPECT_TRUE(history.AtSavedState());
    Edit(1, 1, 1);
    EXPECT_FALSE(history.AtSavedState());
    Edit(2, 2, 2);
    history.SetSaved(true);
    EXPECT_TRUE(history.AtSavedState());
    Edit(3, 3, 3);
    EXPECT_FALSE(history.AtSavedState());
    ASSERT_TRUE(Undo());
    EXPECT_TRUE(history.AtSavedState());
    ASSERT_TRUE(Undo());
    EXPECT_FALSE(history.AtSavedState());
    ASSERT_TRUE(Redo());
    EXPECT_TRUE(history.AtSavedState());

    history.SetSaved(false);
    EXPECT_FALSE(history.AtSavedState()) << "no state is the file's";
    history.Restart(false);
    EXPECT_FALSE(history.AtSavedState());
    EXPECT_EQ(history.UndoCount() + history.RedoCount(), 0u);
    history.Restart(true);
    EXPECT_TRUE(history.AtSavedState());
}

// The moves of one drag are one step, whatever range each covers; the drag ends at EndDrag, at
// another change, at an undo and at a save.
TEST_F(FontHistoryTest, TheMovesOfOneDragAreOneStep) {
    const FontImage start = font;
    DragMove(70, 72, 1);
    DragMove(70, 72, 2);
    DragMove(60, 61, 3);  // the block changed during the drag
    DragMove(80, 80, 4);
    EXPECT_EQ(history.UndoCount(), 1u);
    ASSERT_TRUE(Undo());
    EXPECT_EQ(font, start);
    ASSERT_TRUE(Redo());

    const auto stepsAfter = [&](auto&& between) {
        history.Restart(true);
        DragMove(70, 72, 1);
        between();
        DragMove(70, 72, 2);
        return history.UndoCount() + history.RedoCount();
    };
    EXPECT_EQ(stepsAfter([] {}), 1u);
    EXPECT_EQ(stepsAfter([&] { history.EndDrag(); }), 2u);
    EXPECT_EQ(stepsAfter([&] { Edit(5, 5, 9); }), 3u);
    EXPECT_EQ(stepsAfter([&] { history.SetSaved(true); }), 2u);
    EXPECT_EQ(stepsAfter([&] {
                  Undo();
                  Redo();
              }),
              2u);
}

// A height change keeps every slot and the old height; undo and redo trade them with the font.
TEST_F(FontHistoryTest, AHeightChangeComesBackWithItsHeight) {
    const FontImage tall = font;
    history.RecordHeightChange(glyphs, kGlyphCount, height);
    for (GlyphSlot& slot : font.slots) {
        std::fill(slot.begin() + 8, slot.end(), 0);
    }
    height = 8;
    const FontImage cut = font;
    Edit(65, 65, 1);

    ASSERT_TRUE(Undo());
    const std::optional<RestoredStep> step = history.Undo(glyphs, height);
    ASSERT_TRUE(step.has_value());
    EXPECT_TRUE(step->heightChanged);
    EXPECT_EQ(step->first, 0);
    EXPECT_EQ(step->last, 255);
    EXPECT_EQ(font, tall);
    EXPECT_EQ(height, 16);
    ASSERT_TRUE(Redo());
    EXPECT_EQ(font, cut);
    EXPECT_EQ(height, 8);
}

// An edit comes back with the block it was made on.
TEST_F(FontHistoryTest, AnEditComesBackWithItsBlock) {
    history.RecordEdit(glyphs, 65, 90, {90, 65});
    Stamp(font, 65, 90, 1);
    Edit(3, 3, 2);
    ASSERT_TRUE(Undo());
    const std::optional<RestoredStep> step = history.Undo(glyphs, height);
    ASSERT_TRUE(step.has_value());
    EXPECT_FALSE(step->heightChanged);
    EXPECT_EQ(step->first, 65);
    EXPECT_EQ(step->last, 90);
    EXPECT_EQ(step->block.current, 90);
    EXPECT_EQ(step->block.anchor, 65);
    EXPECT_EQ(height, 16);
}

// A font as loaded at `height` lines: every line in use has pixels, every line below is zero.
FontImage FontOfHeight(int height) {
    FontImage font;
    for (std::size_t code = 0; code < 256; ++code) {
        for (int line = 0; line < height; ++line) {
            font[code][static_cast<std::size_t>(line)] =
                static_cast<std::uint8_t>(code * 3 + static_cast<std::size_t>(line) * 5 + 1);
        }
    }
    return font;
}

// A step keeps the lines in use of the slots it touched, not whole slots: inverting 256 glyphs
// of 16 lines, a 4 KiB change, takes at most a quarter more, and so does its undo, whose step
// then holds the inverted glyphs.
TEST(FontHistoryMemory, AStepCostsTheLinesInUseOfItsSlots) {
    for (const int height : {16, 8, 4}) {
        SCOPED_TRACE(height);
        FontHistory history;
        FontHalves glyphs{FontOfHeight(height), FontImage{}};
        FontImage& font = glyphs[0];
        const FontImage before = font;
        const std::size_t change = 256 * static_cast<std::size_t>(height);
        history.RecordEdit(glyphs, 0, 255, {});
        for (GlyphSlot& slot : font.slots) {
            std::transform(slot.begin(), slot.begin() + height, slot.begin(),
                           [](std::uint8_t b) { return static_cast<std::uint8_t>(~b); });
        }
        const FontImage inverted = font;
        EXPECT_LE(history.MemoryUsed(), change * 5 / 4);
        CharHeight shown = height;
        ASSERT_TRUE(history.Undo(glyphs, shown));
        EXPECT_EQ(font, before);
        EXPECT_LE(history.MemoryUsed(), change * 5 / 4);
        ASSERT_TRUE(history.Redo(glyphs, shown));
        EXPECT_EQ(font, inverted);
    }
}

// The states on either side of a step may use different lines: each comes back whole, the lines
// the other used cleared. A drag that reaches further keeps what it passed as it was.
TEST(FontHistoryMemory, StatesWithOtherLinesInUseComeBackWhole) {
    FontHistory history;
    FontHalves glyphs{FontOfHeight(8), FontImage{}};
    FontImage& font = glyphs[0];
    CharHeight height = 16;
    const FontImage start = font;
    history.RecordEdit(glyphs, 10, 20, {});
    for (int code = 10; code <= 20; ++code) {
        font[static_cast<std::size_t>(code)][15] = 0x81;
    }
    const FontImage taller = font;
    history.RecordDragMove(glyphs, 30, 30, {});
    font[30][12] = 0x42;
    history.RecordDragMove(glyphs, 5, 5, {});
    std::fill(font[5].begin(), font[5].end(), std::uint8_t{0});
    history.RecordDragMove(glyphs, 40, 40, {});
    font[40][0] ^= 0xFF;
    const FontImage dragged = font;

    ASSERT_TRUE(history.Undo(glyphs, height));
    EXPECT_EQ(font, taller);
    ASSERT_TRUE(history.Undo(glyphs, height));
    EXPECT_EQ(font, start);
    ASSERT_TRUE(history.Redo(glyphs, height));
    EXPECT_EQ(font, taller);
    ASSERT_TRUE(history.Redo(glyphs, height));
    EXPECT_EQ(font, dragged);
}

}  // namespace
}  // namespace korvelin
