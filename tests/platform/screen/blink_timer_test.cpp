/*
 * Checks that BlinkTimer asks for a wake-up only when the adapter it last followed shows something
 * that blinks. Follow takes in the state of the screen, then Running and WaitFrom answer from it,
 * so the tests call Follow after each change.
 */
#include "platform/screen/blink_timer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/pc/machine.h"

namespace screen {
namespace {

// A front-end wakes up for the blink only while the screen shows something that blinks, and then
// at the next change of it.
TEST(BlinkTimer, RunsOnlyWhileSomethingOnTheScreenBlinks) {
    struct Case {
        std::string what;
        std::function<void(pc::Machine&)> change;
        // Milliseconds to wait at time 0, or no value when the timer must not run.
        std::optional<std::uint64_t> waitFromStart;
    };
    const std::vector<Case> cases = {
        {"the cursor shown", [](pc::Machine&) {}, 229},
        {"the cursor hidden", [](pc::Machine& m) { m.Video().SetCursorShape(0x2000); },
         std::nullopt},
        {"the cursor hidden, a cell blinking",
         [](pc::Machine& m) {
             m.Video().SetCursorShape(0x2000);
             m.Video().SetBlinkMode(1);
             // Bit 7 of 0x8F makes the cell blink while blinking is enabled. With the cursor
             // hidden, the wait is for the characters' slower phase, 458 instead of 229.
             m.Vga().text.PutAttribute(10, 10, 0x8F);
         },
         458},
        {"the cursor hidden, bit 7 with blinking off",
         [](pc::Machine& m) {
             m.Video().SetCursorShape(0x2000);
             m.Video().SetBlinkMode(0);
             m.Vga().text.PutAttribute(10, 10, 0x8F);
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pc::Machine machine;
        // Attribute 0x07 has bit 7 clear, so at first nothing but the cursor can blink.
        machine.Vga().text.Fill(pc::Cell{'x', 0x07});
        c.change(machine);
        BlinkTimer timer;
        timer.Follow(machine.Vga());
        EXPECT_EQ(timer.Running(), c.waitFromStart.has_value());
        EXPECT_EQ(timer.WaitFrom(0), c.waitFromStart);
    }
}

TEST(BlinkTimer, StopsWhenTheCursorGoesAndStartsWhenItComes) {
    pc::Machine machine;
    machine.Vga().text.Fill(pc::Cell{'x', 0x07});
    BlinkTimer timer;
    timer.Follow(machine.Vga());
    // At 300 ms the cursor is in its second phase, which ends at 458, leaving 158 ms.
    EXPECT_EQ(timer.WaitFrom(300), 158u);
    machine.Video().SetCursorShape(0x2000);
    timer.Follow(machine.Vga());
    EXPECT_FALSE(timer.Running());
    // Bit 13 is clear in this shape, so the cursor is visible again and the timer has to restart.
    machine.Video().SetCursorShape(0x0607);
    timer.Follow(machine.Vga());
    EXPECT_TRUE(timer.Running());
}

}  // namespace
}  // namespace screen
