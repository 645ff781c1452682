#include "platform/screen/keyboard_feed.h"

namespace screen {

namespace {

// Bits 4 to 7 of the shift flags are the lock states, which the front-ends do not track.
constexpr std::uint8_t kShiftKeyBits = 0x0F;

bool IsKeyEvent(const KeyEvent& event) {
    return event.kind != KeyEvent::Kind::Text;
}

}  // namespace

std::uint8_t KeyboardFeed::Flags(const pc::Machine& machine) {
    return machine.Keys().ShiftFlags() & kShiftKeyBits;
}

bool KeyboardFeed::TakeTurn(pc::Machine& machine, const EventSource& next) {
    keysThisTurn_ = false;
    // A change of the flags that came with a key: the program took the key and now needs the
    // fetch with nothing waiting, before any more input.
    const bool flagsToSee = Flags(machine) != flagsSeen_;
    if (!flagsToSee) {
        KeyEvent event;
        for (bool wait = true; NextEvent(event, wait, next); wait = false) {
            const Outcome outcome = Take(event, machine);
            if (outcome == Outcome::NextTurn) {
                heldOver_ = event;
            }
            if (outcome != Outcome::Taken) {
                break;
            }
        }
    }
    const bool seen =
        flagsToSee || keysThisTurn_ || Flags(machine) != flagsSeen_ || fullScreenToggles_;
    // Finding no key, the program's next fetch sees the flags as they are.
    if (!machine.Keys().HasKey()) {
        flagsSeen_ = Flags(machine);
    }
    return seen;
}

bool KeyboardFeed::NextEvent(KeyEvent& event, bool wait, const EventSource& next) {
    if (heldOver_) {
        event = *heldOver_;
        heldOver_.reset();
        return true;
    }
    return next(event, wait);
}

KeyboardFeed::Outcome KeyboardFeed::Take(const KeyEvent& event, pc::Machine& machine) {
    const std::uint8_t before = Flags(machine);
    if (keysThisTurn_ && IsKeyEvent(event) && ShiftFlagsOf(event.modifiers) != before) {
        return Outcome::NextTurn;
    }
    const KeyOutput output = translator_.Translate(event);
    for (const std::uint16_t code : output.codes) {
        Push(code, machine);
    }
    if (output.shiftFlags) {
        pc::Keyboard& keyboard = machine.Keys();
        keyboard.SetShiftFlags(static_cast<std::uint8_t>((keyboard.ShiftFlags() & ~kShiftKeyBits) |
                                                         *output.shiftFlags));
    }
    fullScreenToggles_ = fullScreenToggles_ || output.toggleFullScreen;
    return Flags(machine) != before ? Outcome::EndsTurn : Outcome::Taken;
}

void KeyboardFeed::Push(std::uint16_t code, pc::Machine& machine) {
    machine.Keys().Push(code);
    keysThisTurn_ = true;
}

}  // namespace screen
