#include "platform/screen/blink_clock.h"

#include <gtest/gtest.h>

namespace screen {
namespace {

TEST(BlinkClock, CursorChangesEverySixteenFramesAndCharactersEveryThirtyTwo) {
    struct Case {
        std::uint64_t milliseconds;
        bool cursorOn;
        bool characterOn;
    };
    // 16 frames of 70 Hz last 228.6 ms.
    const Case cases[] = {
        {0, true, true},     {228, true, true},   {229, false, true},
        {457, false, true},  {458, true, false},  {685, true, false},
        {686, false, false}, {914, false, false}, {915, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.milliseconds);
        const pc::BlinkPhase phase = BlinkPhaseAt(c.milliseconds);
        EXPECT_EQ(phase.cursorOn, c.cursorOn);
        EXPECT_EQ(phase.characterOn, c.characterOn);
    }
}

// The window sleeps until the returned moment, so it must be the very first one that changes.
TEST(BlinkClock, NextChangeIsTheFirstMillisecondOfTheNextPhase) {
    for (std::uint64_t now = 0; now < 5000; now += 7) {
        SCOPED_TRACE(now);
        const std::uint64_t next = NextBlinkChangeAt(now);
        ASSERT_GT(next, now);
        EXPECT_NE(BlinkPhaseAt(next).cursorOn, BlinkPhaseAt(now).cursorOn);
        EXPECT_EQ(BlinkPhaseAt(next - 1).cursorOn, BlinkPhaseAt(now).cursorOn);
        EXPECT_LE(next - now, 229u);
    }
}

}  // namespace
}  // namespace screen
