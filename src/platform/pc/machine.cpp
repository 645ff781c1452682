#include "platform/pc/machine.h"

namespace pc {

Machine::Machine(const StartState& start) {
    video_.SetMode(start.mode);
    (void)start.rows;
}

void Machine::Idle() {
    if (frontEnd_ != nullptr) {
        frontEnd_->Idle(*this);
    }
}

// Without a front-end no key can ever arrive, so the wait stops the program instead of hanging.
std::uint16_t Machine::WaitForKey() {
    while (!keyboard_.HasKey()) {
        if (frontEnd_ == nullptr) {
            throw Halt{};
        }
        frontEnd_->Idle(*this);
    }
    return *keyboard_.TakeKey();
}

bool Machine::AdapterOutlivesProgram() const {
    return frontEnd_ == nullptr || frontEnd_->AdapterOutlivesProgram();
}

bool Machine::InstallHostConsoleFont(std::span<const std::uint8_t> slots) {
    return frontEnd_ != nullptr && frontEnd_->InstallHostConsoleFont(slots);
}

}  // namespace pc
