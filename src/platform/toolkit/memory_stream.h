// A read-only stream over a block of bytes in memory, such as data compiled into the program.
#pragma once

#include <cstdint>
#include <span>

#include "platform/toolkit/stream.h"

namespace tk {

// Reading past the end of the block reads what is left and sets ReadError; writing sets
// WriteError and changes nothing. The block must outlive the stream.
class MemoryStream : public Stream {
  public:
    explicit MemoryStream(std::span<const std::uint8_t> block) : block_(block) {}

    std::size_t Read(std::span<std::uint8_t> into) override;
    std::size_t Write(std::span<const std::uint8_t> bytes) override;
    void Seek(std::uint64_t position) override { position_ = position; }
    std::uint64_t Position() const override { return position_; }
    std::uint64_t Size() const override { return block_.size(); }

  private:
    std::span<const std::uint8_t> block_;
    std::uint64_t position_ = 0;
};

}  // namespace tk
