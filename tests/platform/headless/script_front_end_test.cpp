/*
 * Plays parsed scripts into a pc::Machine through a ScriptFrontEnd and watches what a program
 * would see. The machine asks for the next step when the program idles or waits for a key, and
 * pc::Halt is thrown once no step is left. The tests log keys, shift flags and the moment of a
 * host command to pin down this order.
 */
#include "platform/headless/script_front_end.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/headless/key_script.h"

namespace headless {
namespace {

std::string Hex(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "%04X", value);
    return text;
}

// A program's event loop in miniature: it takes every key that is waiting and idles only when
// there is none, noting the shift flags it sees each time.
std::vector<std::string> RunEventLoop(pc::Machine& machine) {
    std::vector<std::string> log;
    try {
        for (;;) {
            // Read before the key is taken, so the flags logged are those in force while it was
            // waiting. The mask drops the lock bits.
            const std::string flags = std::to_string(machine.Keys().ShiftFlags() & 0x0F);
            if (const std::optional<std::uint16_t> key = machine.Keys().TakeKey()) {
                log.push_back(Hex(*key) + " flags " + flags);
            } else {
                log.push_back("idle flags " + flags);
                // Each call brings one step of the script; after the last one it throws pc::Halt,
                // the only way out of the loop.
                machine.Idle();
            }
        }
    } catch (const pc::Halt&) {
        log.push_back("halt");
    }
    return log;
}

std::vector<ScriptStep> Steps(std::string_view text) {
    KeyScript script;
    EXPECT_FALSE(script.Append(text, "test").has_value());
    return script.Steps();
}

TEST(ScriptFrontEnd, DeliversOneStepPerIdleAndHaltsWhenDone) {
    pc::Machine machine;
    // Shift+F2 makes three steps, so there are five in all: five idles deliver them and the sixth
    // halts. No step follows Ctrl+Y, so its flag 4 is still set at the end.
    ScriptFrontEnd frontEnd(Steps("Esc Shift+F2 Ctrl+Y"));
    machine.AttachFrontEnd(&frontEnd);
    EXPECT_EQ(RunEventLoop(machine), (std::vector<std::string>{
                                         "idle flags 0",
                                         "011B flags 0",
                                         "idle flags 0",
                                         "idle flags 2",  // the Shift key alone, seen while idle
                                         "5500 flags 2",
                                         "idle flags 2",
                                         "idle flags 0",
                                         "1519 flags 4",
                                         "idle flags 4",
                                         "halt",
                                     }));
}

TEST(ScriptFrontEnd, EveryShiftChangeIsSeenWhileIdle) {
    pc::Machine machine;
    // The flags go through 2, 3, 1 and 0, one change for each idle, without any key arriving.
    ScriptFrontEnd frontEnd(Steps("+shift +rshift -shift -rshift"));
    machine.AttachFrontEnd(&frontEnd);
    EXPECT_EQ(RunEventLoop(machine),
              (std::vector<std::string>{"idle flags 0", "idle flags 2", "idle flags 3",
                                        "idle flags 1", "idle flags 0", "halt"}));
}

TEST(ScriptFrontEnd, WaitingForAKeyHaltsOnceTheScriptIsUsedUp) {
    pc::Machine machine;
    ScriptFrontEnd frontEnd(Steps("+shift a"));
    machine.AttachFrontEnd(&frontEnd);
    // The Shift step brings no key, so the wait has to go on to the next step.
    EXPECT_EQ(machine.WaitForKey(), 0x1E41);
    EXPECT_THROW(machine.WaitForKey(), pc::Halt);
}

TEST(ScriptFrontEnd, LeavesTheLockBitsAlone) {
    pc::Machine machine;
    machine.Keys().SetShiftFlags(0x20);  // Num Lock on
    ScriptFrontEnd frontEnd(Steps("+rshift"));
    machine.AttachFrontEnd(&frontEnd);
    machine.Idle();
    // The right Shift bit 0x01 is added to 0x20, which was set before the front end came.
    EXPECT_EQ(machine.Keys().ShiftFlags(), 0x21);
}

// A host command runs when its step comes: after the program has taken the key before it, and
// before the next one arrives.
TEST(ScriptFrontEnd, RunsAHostCommandAtItsPlaceInTheScript) {
    const std::string file = testing::TempDir() + "korvelin-run-step";
    // A file left from an earlier run would make the first check see it too soon.
    std::remove(file.c_str());
    pc::Machine machine;
    ScriptFrontEnd frontEnd(Steps("Esc Run \"touch " + file + "\" Enter"));
    machine.AttachFrontEnd(&frontEnd);
    std::vector<bool> existed;
    try {
        for (;;) {
            if (machine.Keys().TakeKey()) {
                // Noted once per key: the file must be missing when Esc is taken and there when
                // Enter is.
                existed.push_back(std::ifstream(file).good());
            } else {
                machine.Idle();
            }
        }
    } catch (const pc::Halt&) {
    }
    EXPECT_EQ(existed, (std::vector<bool>{false, true}));
    std::remove(file.c_str());
}

}  // namespace
}  // namespace headless
