/*
 * Checks the blink clock, which turns a time in milliseconds into the on and off phases of cursor
 * and characters and finds the next moment at which a phase changes. The first test fixes the
 * phases around each boundary, and the second uses them to judge the moments returned.
 */
#include "platform/screen/blink_clock.h"

#include <gtest/gtest.h>

namespace screen {
namespace {

TEST(BlinkClock, CursorChangesEverySixteenFramesAndCharactersEveryThirtyTwo) {
    // The times stand in pairs, the last millisecond before a boundary and the first after it. The
    // second boundary is at 457.1 ms, so 457 still has the old phase and 458 the new. After 64
    // frames, about 914.3 ms, the cycle starts again.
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

// The window sleeps until the returned moment, so it must be the very first one that changes
// what blinks: the cursor's phase while it blinks, else the characters'.
TEST(BlinkClock, NextChangeIsTheFirstMillisecondOfTheNextPhase) {
    struct Case {
        pc::Blinking blinking;
        // Picks the phase flag to compare. With both blinking it is the cursor's, which changes at
        // least as often as the characters'.
        bool pc::BlinkPhase::*watched;
        // The longest wait possible is a phase rounded up to whole milliseconds: 228.6 to 229 for
        // the cursor and 457.1 to 458 for characters.
        std::uint64_t longest;
    };
    const Case cases[] = {
        {{.cursor = true, .characters = false}, &pc::BlinkPhase::cursorOn, 229},
        {{.cursor = true, .characters = true}, &pc::BlinkPhase::cursorOn, 229},
        {{.cursor = false, .characters = true}, &pc::BlinkPhase::characterOn, 458},
    };
    for (const Case& c : cases) {
        for (std::uint64_t now = 0; now < 5000; now += 7) {
            SCOPED_TRACE(::testing::Message() << "cursor " << c.blinking.cursor << " characters "
                                              << c.blinking.characters << " at " << now);
            const std::optional<std::uint64_t> next = NextBlinkChangeAt(now, c.blinking);
            ASSERT_TRUE(next);
            ASSERT_GT(*next, now);
            EXPECT_NE(BlinkPhaseAt(*next).*c.watched, BlinkPhaseAt(now).*c.watched);
            // One millisecond earlier the phase is still the old one, so the moment returned is
            // not late; the check before shows that it is not early.
            EXPECT_EQ(BlinkPhaseAt(*next - 1).*c.watched, BlinkPhaseAt(now).*c.watched);
            EXPECT_LE(*next - now, c.longest);
        }
    }
}

TEST(BlinkClock, NothingBlinkingNeedsNoWakeUp) {
    for (std::uint64_t now : {0u, 228u, 229u, 100000u}) {
        EXPECT_EQ(NextBlinkChangeAt(now, {}), std::nullopt);
    }
}

}  // namespace
}  // namespace screen
