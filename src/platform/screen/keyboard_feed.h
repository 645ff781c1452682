// A front-end's key events handed to the emulated keyboard, one turn for each idle pass.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "platform/pc/machine.h"
#include "platform/screen/key_event.h"
#include "platform/screen/key_translator.h"

namespace screen {

// The program sees a change of the shift flags only when its fetch finds no key waiting (that is
// how a held Shift key starts a line or a block). So a turn ends right after an event that changes
// the flags, and an event that would change them after a key of the same turn waits for the next
// one: every key arrives with the flags that went with it, and every change of the flags gets a
// fetch of its own with no key in the way, also a Shift key pressed and released at once.
class KeyboardFeed {
  public:
    // The next key event, waited for (until the blink phase changes) when `wait` is set; false
    // when there is none. The front-end deals with its host's other events (closing, exposure)
    // on the way.
    using EventSource = std::function<bool(KeyEvent& event, bool wait)>;

    // One turn: takes events until one ends the turn or none is left; waits only for the first,
    // and not at all while the program has yet to see a change of the flags that came with a key.
    // False when the turn gives the program nothing to see: it took no event, or only events that
    // neither typed a key nor changed the flags (the release of a key, mostly), so that a
    // front-end may wait on instead of waking the program for nothing.
    bool TakeTurn(pc::Machine& machine, const EventSource& next);

    // A key of the front-end's own, as closing the window presses Alt-X.
    void Push(std::uint16_t code, pc::Machine& machine);
    // Alt+Enter was pressed since the last call.
    bool TakeFullScreenToggle() { return std::exchange(fullScreenToggles_, false); }

  private:
    enum class Outcome { Taken, EndsTurn, NextTurn };

    Outcome Take(const KeyEvent& event, pc::Machine& machine);
    bool NextEvent(KeyEvent& event, bool wait, const EventSource& next);
    static std::uint8_t Flags(const pc::Machine& machine);

    KeyTranslator translator_;
    std::optional<KeyEvent> heldOver_;  // belongs to the next turn
    bool keysThisTurn_ = false;
    std::uint8_t flagsSeen_ = 0;  // as the program last fetched with no key waiting
    bool fullScreenToggles_ = false;
};

}  // namespace screen
