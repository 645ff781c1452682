// How much a place in a file looks like a font: the scanner's cheap first test, which almost every
// place fails, and the score of the places that pass it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "model/scan_sums.h"

namespace korvelin {

// A font read from the scanner's bytes: glyph c at `glyph0 + c * bytesPerChar`, `rows` bytes of
// it. All 256 glyphs lie inside the bytes.
struct ScanPlace {
    std::size_t glyph0 = 0;
    int bytesPerChar = 0;
    int rows = 0;
    bool inverted = false;
};

// Glyph 32 blank, the letters A H O 0 a e and ! not, and E L T on H's baseline.
bool PassesFirstTest(const ScanSums& sums, const ScanPlace& place);

struct FontScore {
    double score = 0;
    int glyphs = 256;
    bool mirrored = false;
};

FontScore ScoreFont(std::span<const std::uint8_t> bytes, const ScanSums& sums,
                    const ScanPlace& place);

}  // namespace korvelin
