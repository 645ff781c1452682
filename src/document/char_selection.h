// The block of the character table: the current character and the anchor.
#pragma once

#include <algorithm>
#include <cstdint>

namespace korvelin {

// The block is every code from min(current, anchor) to max(current, anchor); both stay 0..255.
struct CharSelection {
    std::int16_t current = 0;
    std::int16_t anchor = 0;

    int First() const { return std::min(current, anchor); }
    int Last() const { return std::max(current, anchor); }

    friend bool operator==(const CharSelection&, const CharSelection&) = default;
};

}  // namespace korvelin
