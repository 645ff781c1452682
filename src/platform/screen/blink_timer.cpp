/*
 * Turns the time of the next blink change into a wait, above zero because that change follows
 * `now`.
 */
#include "platform/screen/blink_timer.h"

#include "platform/screen/blink_clock.h"

namespace screen {

std::optional<std::uint64_t> BlinkTimer::WaitFrom(std::uint64_t now) const {
    const std::optional<std::uint64_t> next = NextBlinkChangeAt(now, blinking_);
    if (!next) {
        return std::nullopt;
    }
    return *next - now;
}

}  // namespace screen
