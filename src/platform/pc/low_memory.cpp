#include "platform/pc/low_memory.h"

#include <algorithm>

namespace pc {

// A table that would run past the end of low memory is cut short there rather than wrapping.
std::span<const std::uint8_t> LowMemory::Span(std::uint32_t address, std::uint32_t length) const {
    if (address >= bytes_.size()) {
        return {};
    }
    const std::size_t available = bytes_.size() - address;
    return std::span<const std::uint8_t>(bytes_).subspan(address,
                                                         std::min<std::size_t>(length, available));
}

}  // namespace pc
