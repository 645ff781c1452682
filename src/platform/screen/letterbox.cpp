/*
 * Fits a 4:3 picture into an output and picks a first window size, with both sides in whole pixels
 * from one rounding helper.
 */
#include "platform/screen/letterbox.h"

#include <algorithm>

namespace screen {

namespace {

constexpr int kPreferredHeight = 800;

// length * numerator / denominator, rounded to the nearest whole pixel.
int Proportion(int length, int numerator, int denominator) {
    // Adding half the divisor rounds: 1001 * 3 / 4 is 6010 / 8, so 751.
    return (length * numerator * 2 + denominator) / (denominator * 2);
}

}  // namespace

Rect LetterboxRect(Size output) {
    if (output.width <= 0 || output.height <= 0) {
        return {};
    }
    // Compares the shapes without dividing: 1920 x 1080 gives 5760 > 4320, so the picture is 1440
    // wide with bars of 240.
    if (output.width * 3 > output.height * 4) {
        const int width = Proportion(output.height, 4, 3);
        return {(output.width - width) / 2, 0, width, output.height};
    }
    const int height = Proportion(output.width, 3, 4);
    return {0, (output.height - height) / 2, output.width, height};
}

Size StartWindowSize(Size usableDesktop) {
    int height = kPreferredHeight;
    if (usableDesktop.width > 0 && usableDesktop.height > 0) {
        height = std::min({height, usableDesktop.height * 9 / 10,
                           Proportion(usableDesktop.width * 9 / 10, 3, 4)});
    }
    return {Proportion(height, 4, 3), height};
}

}  // namespace screen
