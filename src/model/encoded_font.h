// The bytes of a font file to be written, with the notes on what the format could not keep.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korvelin {

struct EncodedFont {
    std::vector<std::uint8_t> bytes;
    // Each a sentence for the user, such as the glyphs a raw file has no room for.
    std::vector<std::string> notes;
};

}  // namespace korvelin
