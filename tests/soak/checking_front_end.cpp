#include "soak/checking_front_end.h"

#include <unistd.h>

namespace soak {

namespace {

// The script owns the Shift, Ctrl and Alt bits; the lock bits above them stay as they are.
constexpr std::uint8_t kScriptFlagBits = 0x0F;
// A key the program has not worked through in this time has hung it: the alarm ends the session.
constexpr unsigned kSecondsPerKey = 20;

}  // namespace

void CheckingFrontEnd::Idle(pc::Machine& machine) {
    alarm(kSecondsPerKey);
    if (std::string problem = check_(machine); !problem.empty()) {
        failure_ = problem;
        throw pc::Halt{};
    }
    DeliverNextStep(machine);
}

void CheckingFrontEnd::Poll(pc::Machine& machine) {
    alarm(kSecondsPerKey);
    DeliverNextStep(machine);
}

void CheckingFrontEnd::DeliverNextStep(pc::Machine& machine) {
    if (next_ == steps_.size()) {
        throw pc::Halt{};
    }
    const headless::ScriptStep& step = steps_[next_++];
    pc::Keyboard& keys = machine.Keys();
    keys.SetShiftFlags(
        static_cast<std::uint8_t>((keys.ShiftFlags() & ~kScriptFlagBits) | step.shiftFlags));
    if (step.code) {
        keys.Push(*step.code);
    }
}

}  // namespace soak
