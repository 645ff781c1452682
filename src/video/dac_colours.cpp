#include "video/dac_colours.h"

namespace korvelin {

// clang-format off
const std::array<std::uint8_t, kDacColourCount * 3> kDacColours = {
     0,  0,  0,  // 0  black
    36, 38, 40,  // 1  grey
    42, 44, 46,  // 2  light grey
     0, 15, 25,  // 3  dark blue
    50, 10, 20,  // 4  red
     0,  0, 45,  // 5  blue
    46, 50, 46,  // 6  pale green
    63, 63, 63,  // 7  white
    50, 10, 20,  // 8  red
    26, 28, 30,  // 9  dark grey
    36, 38, 40,  // 10 grey
    42, 44, 46,  // 11 light grey
    20, 43, 55,  // 12 light blue
     0, 15, 25,  // 13 dark blue
     0,  0,  0,  // 14 black
    63, 63, 63,  // 15 white
};
// clang-format on

}  // namespace korvelin
