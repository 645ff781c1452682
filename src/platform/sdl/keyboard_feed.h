// The window's key events handed to the emulated keyboard, one turn for each idle pass.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "platform/pc/machine.h"
#include "platform/sdl/key_translator.h"

namespace sdlfe {

// The program sees a change of the shift flags only when its fetch finds no key waiting (that is
// how a held Shift key starts a line or a block). So a turn ends right after an event that changes
// the flags, and an event that would change them after a key of the same turn waits for the next
// one: every key arrives with the flags that went with it, and every change of the flags gets a
// fetch of its own with no key in the way, also a Shift key pressed and released at once.
class KeyboardFeed {
  public:
    // The next event, waited for (until the blink phase changes) when `wait` is set; false when
    // there is none.
    using EventSource = std::function<bool(SDL_Event& event, bool wait)>;
    // Takes an event that is the window's own business (closing, exposure) and returns true, or
    // returns false for an event of the keyboard.
    using WindowEvents = std::function<bool(const SDL_Event& event)>;

    // One turn: takes events until one ends the turn or none is left; waits only for the first,
    // and not at all while the program has yet to see a change of the flags that came with a key.
    void TakeTurn(pc::Machine& machine, const EventSource& next, const WindowEvents& window);

    // A key of the window's own, as closing it presses Alt-X.
    void Push(std::uint16_t code, pc::Machine& machine);
    // Alt+Enter was pressed since the last call.
    bool TakeFullScreenToggle() { return std::exchange(fullScreenToggles_, false); }

  private:
    enum class Outcome { Taken, EndsTurn, NextTurn };

    Outcome Take(const SDL_Event& event, pc::Machine& machine);
    bool NextEvent(SDL_Event& event, bool wait, const EventSource& next);
    static std::uint8_t Flags(const pc::Machine& machine);

    KeyTranslator translator_;
    std::optional<SDL_Event> heldOver_;  // belongs to the next turn
    bool keysThisTurn_ = false;
    std::uint8_t flagsSeen_ = 0;  // as the program last fetched with no key waiting
    bool fullScreenToggles_ = false;
};

}  // namespace sdlfe
