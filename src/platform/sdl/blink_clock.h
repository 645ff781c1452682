// The VGA's blink timing for the window: which phase the cursor and blinking characters are in.
#pragma once

#include <cstdint>

#include "platform/pc/renderer.h"

namespace sdlfe {

// The adapter counts 70 Hz frames: the cursor changes every 16 frames (about 229 ms), blinking
// characters every 32. `milliseconds` is the time since the window opened.
pc::BlinkPhase BlinkPhaseAt(std::uint64_t milliseconds);

// The first millisecond after `milliseconds` at which the cursor's phase changes.
std::uint64_t NextBlinkChangeAt(std::uint64_t milliseconds);

}  // namespace sdlfe
