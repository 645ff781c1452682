/*
 * Counts time in whole 70 Hz frames and takes each blink phase from whether the number of periods
 * passed is even, so both start on.
 */
#include "platform/screen/blink_clock.h"

namespace screen {

namespace {

constexpr std::uint64_t kFramesPerSecond = 70;
constexpr std::uint64_t kCursorFrames = 16;
constexpr std::uint64_t kCharacterFrames = 32;

std::uint64_t FrameAt(std::uint64_t milliseconds) {
    return milliseconds * kFramesPerSecond / 1000;
}

}  // namespace

pc::BlinkPhase BlinkPhaseAt(std::uint64_t milliseconds) {
    const std::uint64_t frame = FrameAt(milliseconds);
    return {.cursorOn = (frame / kCursorFrames) % 2 == 0,
            .characterOn = (frame / kCharacterFrames) % 2 == 0};
}

std::optional<std::uint64_t> NextBlinkChangeAt(std::uint64_t milliseconds, pc::Blinking blinking) {
    if (!blinking.cursor && !blinking.characters) {
        return std::nullopt;
    }
    // The characters change at every other change of the cursor.
    const std::uint64_t period = blinking.cursor ? kCursorFrames : kCharacterFrames;
    const std::uint64_t nextFrame = (FrameAt(milliseconds) / period + 1) * period;
    // Rounds up, because frame 16 starts at 228.57 ms: 229 is already in it, while 228 still falls
    // in frame 15 and would show the old phase.
    return (nextFrame * 1000 + kFramesPerSecond - 1) / kFramesPerSecond;
}

}  // namespace screen
