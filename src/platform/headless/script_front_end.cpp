#include "platform/headless/script_front_end.h"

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
    const ScriptStep& step = steps_[next_++];
    pc::Keyboard& keys = machine.Keys();
    keys.SetShiftFlags(
        static_cast<std::uint8_t>((keys.ShiftFlags() & ~kScriptFlagBits) | step.shiftFlags));
    if (step.code) {
        keys.Push(*step.code);
    }
}

}  // namespace headless
