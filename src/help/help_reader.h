// The stream that the help index and the topics are read from: the help block in memory.
#pragma once

#include <cstdint>
#include <span>

#include "help/help_block.h"
#include "platform/toolkit/memory_stream.h"

namespace korvelin {

// Reads from position 0 of the block. A read that would pass the block's end reads only what is
// left and sets the stream's read error; nothing writes to the block, so a write sets the write
// error and changes nothing.
class HelpReader : public tk::MemoryStream {
  public:
    explicit HelpReader(std::span<const std::uint8_t> block = HelpBlock())
        : tk::MemoryStream(block) {}
};

}  // namespace korvelin
