/*
 * Hands out queued key codes oldest first, returning nothing at once when empty.
 */
#include "platform/pc/keyboard.h"

namespace pc {

std::optional<std::uint16_t> Keyboard::TakeKey() {
    if (queue_.empty()) {
        return std::nullopt;
    }
    const std::uint16_t code = queue_.front();
    queue_.pop_front();
    return code;
}

}  // namespace pc
