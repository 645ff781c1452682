// When a front-end that sleeps between events must wake up for the blink of what it shows.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/pc/renderer.h"

namespace screen {

// The timer runs only while something on the screen blinks: the cursor, or a cell with the blink
// attribute while blinking is on. Otherwise no frame differs from the last until the program
// changes the screen, which only an event makes it do, and the front-end sleeps until one comes.
class BlinkTimer {
  public:
    // Looks at what the adapter shows now, as the frame just drawn shows it (the cursor drawn).
    void Follow(const pc::VgaAdapter& vga) { blinking_ = pc::WhatBlinks(vga, true); }

    bool Running() const { return blinking_.cursor || blinking_.characters; }

    // Milliseconds from `now` (time since the screen was first shown) until the look of what
    // blinks changes; nothing while the timer is stopped.
    std::optional<std::uint64_t> WaitFrom(std::uint64_t now) const;

  private:
    pc::Blinking blinking_;
};

}  // namespace screen
