// The VGA's blink timing for a front-end: which phase the cursor and blinking characters are in.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/pc/renderer.h"

namespace screen {

// The adapter counts 70 Hz frames: the cursor changes every 16 frames (about 229 ms), blinking
// characters every 32. `milliseconds` is the time since the front-end started showing the screen.
pc::BlinkPhase BlinkPhaseAt(std::uint64_t milliseconds);

// The first millisecond after `milliseconds` at which what blinks changes its look: the cursor's
// phase while the cursor blinks, else the characters'; nothing when nothing blinks.
std::optional<std::uint64_t> NextBlinkChangeAt(std::uint64_t milliseconds, pc::Blinking blinking);

}  // namespace screen
