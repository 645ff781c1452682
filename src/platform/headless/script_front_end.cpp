#include "platform/headless/script_front_end.h"

#include <cstdlib>

namespace headless {

namespace {

// The script owns the Shift, Ctrl and Alt bits; the lock bits above them stay as they are.
constexpr std::uint8_t kScriptFlagBits = 0x0F;

}  // namespace

void ScriptFrontEnd::Idle(pc::Machine& machine) {
    if (Exhausted()) {
        adapterAtHalt_ = std::make_unique<pc::VgaAdapter>(machine.Vga());
        throw pc::Halt{};
    }
    DeliverNextStep(machine);
}

// A long task of the program that looks for keys between its steps takes the script's next step
// there, as when idle: the script is the user's time, and its end ends the program mid-task
// too, so that a task as long as the file it reads never outlasts the script.
void ScriptFrontEnd::Poll(pc::Machine& machine) {
    Idle(machine);
}

void ScriptFrontEnd::DeliverNextStep(pc::Machine& machine) {
    const ScriptStep& step = steps_[next_++];
    if (!step.hostCommand.empty()) {
        // What the command does is the test's business; its status is not the program's.
        (void)std::system(step.hostCommand.c_str());
    }
    pc::Keyboard& keys = machine.Keys();
    keys.SetShiftFlags(
        static_cast<std::uint8_t>((keys.ShiftFlags() & ~kScriptFlagBits) | step.shiftFlags));
    if (step.code) {
        keys.Push(*step.code);
    }
    if (step.mouse) {
        Deliver(*step.mouse, machine.Mouse());
    }
}

void ScriptFrontEnd::Deliver(const MouseStep& step, pc::MouseDriver& mouse) {
    if (step.action == MouseStep::Action::Wheel) {
        mouse.Scroll(step.lines);
        return;
    }
    mouse.MoveToCell(step.column, step.row);
    if (step.action == MouseStep::Action::Press) {
        mouse.Press(step.button, step.doubleClick);
    } else if (step.action == MouseStep::Action::Release) {
        mouse.Release(step.button);
    }
}

}  // namespace headless
