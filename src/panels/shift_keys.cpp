/*
 * Tests both Shift bits of the machine's BIOS flags in one mask, so either key suffices.
 */
#include "panels/shift_keys.h"

#include "platform/pc/machine.h"

namespace korvelin {

bool IsShiftDown(pc::Machine& machine) {
    constexpr std::uint8_t kShiftKeys =
        pc::BiosDataArea::kLeftShift | pc::BiosDataArea::kRightShift;
    return (machine.Keys().ShiftFlags() & kShiftKeys) != 0;
}

}  // namespace korvelin
