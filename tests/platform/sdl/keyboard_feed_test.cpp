#include "platform/sdl/keyboard_feed.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "sdl_events.h"

namespace sdlfe {
namespace {

using test::Down;
using test::Text;
using test::Up;

std::string Hex(unsigned value, int digits) {
    char text[8];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

// Events that are all waiting at once, fed turn by turn as the window does, to a program that
// fetches as the toolkit's does: a turn runs whenever the program finds no key; the keys it
// delivered are fetched one after the other, and a turn that delivers none gives a fetch with no
// key, where the program looks at the shift flags. Returns what the program saw, in order.
std::vector<std::string> WhatTheProgramSees(std::deque<SDL_Event> waiting) {
    pc::Machine machine;
    KeyboardFeed feed;
    auto next = [&waiting](SDL_Event& event, bool) {
        if (waiting.empty()) {
            return false;
        }
        event = waiting.front();
        waiting.pop_front();
        return true;
    };
    auto noWindowEvents = [](const SDL_Event&) { return false; };
    std::vector<std::string> seen;
    std::uint8_t looked = 0;
    for (int turn = 0; turn < 20; ++turn) {
        feed.TakeTurn(machine, next, noWindowEvents);
        const std::uint8_t flags = machine.Keys().ShiftFlags() & 0x0F;
        if (machine.Keys().HasKey()) {
            while (const std::optional<std::uint16_t> key = machine.Keys().TakeKey()) {
                seen.push_back(Hex(*key, 4) + " with " + Hex(flags, 2));
            }
        } else if (flags != looked) {
            seen.push_back("flags " + Hex(flags, 2));
            looked = flags;
        }
    }
    return seen;
}

struct FeedCase {
    const char* what;
    std::vector<SDL_Event> events;
    std::vector<std::string> seen;
    friend void PrintTo(const FeedCase& c, std::ostream* out) { *out << c.what; }
};

class KeyboardFeedTest : public ::testing::TestWithParam<FeedCase> {};

TEST_P(KeyboardFeedTest, EveryChangeOfTheShiftFlagsGetsAFetchOfItsOwn) {
    const std::vector<SDL_Event>& events = GetParam().events;
    EXPECT_EQ(WhatTheProgramSees({events.begin(), events.end()}), GetParam().seen);
}

INSTANTIATE_TEST_SUITE_P(
    Events, KeyboardFeedTest,
    ::testing::Values(
        FeedCase{
            "ShiftAloneWakesTheProgram", {Down(SDL_SCANCODE_LSHIFT, KMOD_LSHIFT)}, {"flags 02"}},
        FeedCase{"ShiftPressedAndReleasedAtOnce",
                 {Down(SDL_SCANCODE_RSHIFT, KMOD_RSHIFT), Up(SDL_SCANCODE_RSHIFT)},
                 {"flags 01", "flags 00"}},
        FeedCase{"KeysWhileShiftIsHeld",
                 {Down(SDL_SCANCODE_LSHIFT, KMOD_LSHIFT), Down(SDL_SCANCODE_RIGHT, KMOD_LSHIFT),
                  Down(SDL_SCANCODE_RIGHT, KMOD_LSHIFT), Up(SDL_SCANCODE_RIGHT, KMOD_LSHIFT),
                  Up(SDL_SCANCODE_LSHIFT)},
                 {"flags 02", "4D00 with 02", "4D00 with 02", "flags 00"}},
        FeedCase{"AKeyBeforeShiftKeepsItsOwnFlags",
                 {Down(SDL_SCANCODE_A), Text("a"), Down(SDL_SCANCODE_LSHIFT, KMOD_LSHIFT),
                  Down(SDL_SCANCODE_B, KMOD_LSHIFT), Text("B")},
                 {"1E61 with 00", "flags 02", "3042 with 02"}},
        // The code composed with Alt comes as Alt goes up: the key first, then the look.
        FeedCase{
            "AChangeThatComesWithAKey",
            {Down(SDL_SCANCODE_LALT, KMOD_LALT), Down(SDL_SCANCODE_KP_6, KMOD_LALT),
             Down(SDL_SCANCODE_KP_5, KMOD_LALT), Up(SDL_SCANCODE_LALT), Down(SDL_SCANCODE_ESCAPE)},
            {"flags 08", "0041 with 00", "flags 00", "011B with 00"}}),
    [](const ::testing::TestParamInfo<FeedCase>& info) { return info.param.what; });

}  // namespace
}  // namespace sdlfe
