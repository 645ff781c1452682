// The table's current character and anchor, and the Shift test that every panel uses.
#pragma once

#include <algorithm>
#include <cstdint>

namespace pc {
class Machine;
}

namespace korvelin {

// The block is every code from min(current, anchor) to max(current, anchor); both stay 0..255.
struct CharSelection {
    std::int16_t current = 0;
    std::int16_t anchor = 0;

    int First() const { return std::min(current, anchor); }
    int Last() const { return std::max(current, anchor); }
};

// True while the left or the right Shift key is down, read from the BIOS shift flags now.
bool IsShiftDown(pc::Machine& machine);

}  // namespace korvelin
