// The help block: the whole help text of the program, compiled into it as one block of bytes.
#pragma once

#include <cstdint>
#include <span>

namespace korvelin {

// The bytes are generated at build time from the help text in src/help/text by
// tools/gen_help_block.py: at offset 0 the 32-bit offset of the index, from offset 4 the topic
// records, then the index, which ends the block.
std::span<const std::uint8_t> HelpBlock();

}  // namespace korvelin
