/*
 * Serves reads from a memory block by copying from the current position and advancing it, and
 * refuses writes.
 */
#include "platform/toolkit/memory_stream.h"

#include <algorithm>

namespace tk {

std::size_t MemoryStream::Read(std::span<std::uint8_t> into) {
    // Seek accepts positions past the end, where the unsigned subtraction would wrap. In a block
    // of 10 at position 8, a read of 4 copies 2 and sets ReadError.
    const std::uint64_t left = position_ < block_.size() ? block_.size() - position_ : 0;
    const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(left, into.size()));
    std::copy_n(
        block_.begin() + static_cast<std::ptrdiff_t>(position_ < block_.size() ? position_ : 0),
        count, into.begin());
    position_ += count;
    if (count < into.size()) {
        SetError(StreamStatus::ReadError);
    }
    return count;
}

std::size_t MemoryStream::Write(std::span<const std::uint8_t>) {
    SetError(StreamStatus::WriteError);
    return 0;
}

}  // namespace tk
