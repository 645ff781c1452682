#include "platform/screen/keyboard_feed.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "key_events.h"

namespace screen {
namespace {

using pc::Key;
using namespace test;

std::string Hex(unsigned value, int digits) {
    char text[8];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

// Events that are all waiting at once, fed turn by turn as a front-end does, to a program that
// fetches as the toolkit's does: a turn runs whenever the program finds no key; the keys it
// delivered are fetched one after the other, and a turn that delivers none gives a fetch with no
// key, where the program looks at the shift flags. Returns what the program saw, in order.
std::vector<std::string> WhatTheProgramSees(std::deque<KeyEvent> waiting) {
    pc::Machine machine;
    KeyboardFeed feed;
    auto next = [&waiting](KeyEvent& event, bool) {
        if (waiting.empty()) {
            return false;
        }
        event = waiting.front();
        waiting.pop_front();
        return true;
    };
    std::vector<std::string> seen;
    std::uint8_t looked = 0;
    for (int turn = 0; turn < 20; ++turn) {
        feed.TakeTurn(machine, next);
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
    std::vector<KeyEvent> events;
    std::vector<std::string> seen;
    friend void PrintTo(const FeedCase& c, std::ostream* out) { *out << c.what; }
};

class KeyboardFeedTest : public ::testing::TestWithParam<FeedCase> {};

TEST_P(KeyboardFeedTest, EveryChangeOfTheShiftFlagsGetsAFetchOfItsOwn) {
    const std::vector<KeyEvent>& events = GetParam().events;
    EXPECT_EQ(WhatTheProgramSees({events.begin(), events.end()}), GetParam().seen);
}

INSTANTIATE_TEST_SUITE_P(
    Events, KeyboardFeedTest,
    ::testing::Values(
        FeedCase{"ShiftAloneWakesTheProgram", {Down(kModifierKey, kLShift)}, {"flags 02"}},
        FeedCase{"ShiftPressedAndReleasedAtOnce",
                 {Down(kModifierKey, kRShift), Up(kModifierKey)},
                 {"flags 01", "flags 00"}},
        FeedCase{"KeysWhileShiftIsHeld",
                 {Down(kModifierKey, kLShift), Down(Key::Right, kLShift), Down(Key::Right, kLShift),
                  Up(Key::Right, kLShift), Up(kModifierKey)},
                 {"flags 02", "4D00 with 02", "4D00 with 02", "flags 00"}},
        FeedCase{"AKeyBeforeShiftKeepsItsOwnFlags",
                 {Down(Key::A), Text("a"), Down(kModifierKey, kLShift), Down(Key::B, kLShift),
                  Text("B")},
                 {"1E61 with 00", "flags 02", "3042 with 02"}},
        // The code composed with Alt comes as Alt goes up: the key first, then the look.
        FeedCase{"AChangeThatComesWithAKey",
                 {Down(kModifierKey, kAlt), Down(Key::Keypad6, kAlt), Down(Key::Keypad5, kAlt),
                  Up(kModifierKey), Down(Key::Esc)},
                 {"flags 08", "0041 with 00", "flags 00", "011B with 00"}}),
    [](const ::testing::TestParamInfo<FeedCase>& info) { return info.param.what; });

// Whether each turn gave the program something to see, turn by turn until the events run out,
// and then for one turn more that finds none.
std::vector<bool> WhatEachTurnGave(std::deque<KeyEvent> waiting) {
    pc::Machine machine;
    KeyboardFeed feed;
    auto next = [&waiting](KeyEvent& event, bool) {
        if (waiting.empty()) {
            return false;
        }
        event = waiting.front();
        waiting.pop_front();
        return true;
    };
    std::vector<bool> gave;
    do {
        gave.push_back(feed.TakeTurn(machine, next));
        feed.TakeFullScreenToggle();
        while (machine.Keys().TakeKey()) {
        }
    } while (!waiting.empty());
    gave.push_back(feed.TakeTurn(machine, next));
    return gave;
}

struct TurnCase {
    const char* what;
    std::vector<KeyEvent> events;
    std::vector<bool> gave;
    friend void PrintTo(const TurnCase& c, std::ostream* out) { *out << c.what; }
};

class KeyboardFeedTurnTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(KeyboardFeedTurnTest, ATurnSaysWhetherItGaveTheProgramAnything) {
    const std::vector<KeyEvent>& events = GetParam().events;
    EXPECT_EQ(WhatEachTurnGave({events.begin(), events.end()}), GetParam().gave);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, KeyboardFeedTurnTest,
    ::testing::Values(
        TurnCase{"NoEvents", {}, {false, false}},
        TurnCase{"AReleaseAlone", {Up(Key::Right)}, {false, false}},
        TurnCase{"AKeyWithItsRelease", {Down(Key::Right), Up(Key::Right)}, {true, false}},
        TurnCase{"ATypedLetter", {Down(Key::A), Text("a"), Up(Key::A)}, {true, false}},
        TurnCase{"ShiftPressedAndReleased",
                 {Down(kModifierKey, kLShift), Up(kModifierKey)},
                 {true, true, false}},
        // The digits only add to the code that Alt's release types.
        TurnCase{"AKeypadDigitWithAlt",
                 {Down(kModifierKey, kAlt), Down(Key::Keypad6, kAlt), Up(Key::Keypad6, kAlt)},
                 {true, false, false}},
        TurnCase{"AltEnterTogglesFullScreen",
                 {Down(kModifierKey, kAlt), Down(Key::Enter, kAlt), Up(Key::Enter, kAlt)},
                 {true, true, false}}),
    [](const ::testing::TestParamInfo<TurnCase>& info) { return info.param.what; });

}  // namespace
}  // namespace screen
