/*
 * Prepares a run of bytes so that questions about a glyph at any offset need no loop over its
 * rows. Compute fills two bitmaps of inked bytes and a running count of set bits; Glyph and
 * IsBlank answer from these without touching the bytes, so Compute has to run again whenever the
 * bytes change.
 */
#include "model/scan_sums.h"

#include <algorithm>
#include <array>
#include <bit>

namespace korvelin {

namespace {

constexpr std::size_t kWordBits = 64;

// The set bits of each byte value, looked up: the build targets processors without a counting
// instruction.
constexpr std::array<std::uint8_t, 256> kSetBits = [] {
    std::array<std::uint8_t, 256> table{};
    for (unsigned value = 0; value < 256; ++value) {
        table[value] = static_cast<std::uint8_t>(std::popcount(value));
    }
    return table;
}();

}  // namespace

void ScanSums::Compute(std::span<const std::uint8_t> bytes) {
    const std::size_t size = bytes.size();
    // Two words more than the bytes fill, so that a glyph's 64-bit window never reads past them.
    const std::size_t words = size / kWordBits + 2;
    plainInk_.assign(words, 0);
    invertedInk_.assign(words, 0);
    const std::uint8_t* in = bytes.data();
    for (std::size_t word = 0; word * kWordBits < size; ++word) {
        const std::size_t end = std::min(size, (word + 1) * kWordBits);
        std::uint64_t plain = 0;
        std::uint64_t inverted = 0;
        for (std::size_t i = word * kWordBits; i < end; ++i) {
            const std::uint64_t bit = std::uint64_t{1} << (i % kWordBits);
            plain |= in[i] != 0x00 ? bit : 0;
            inverted |= in[i] != 0xFF ? bit : 0;
        }
        plainInk_[word] = plain;
        invertedInk_[word] = inverted;
    }
    // One entry more than there are bytes, so that a glyph ending at the last byte still has an
    // end sum.
    setBits_.resize(size + 1);
    std::uint16_t sum = 0;
    setBits_[0] = 0;
    for (std::size_t i = 0; i < size; ++i) {
        sum = static_cast<std::uint16_t>(sum + kSetBits[in[i]]);
        setBits_[i + 1] = sum;
    }
}

std::uint64_t ScanSums::InkRows(std::size_t start, bool inverted) const {
    const std::vector<std::uint64_t>& ink = inverted ? invertedInk_ : plainInk_;
    const std::size_t word = start / kWordBits;
    const unsigned shift = static_cast<unsigned>(start % kWordBits);
    const std::uint64_t low = ink[word] >> shift;
    // Shifting a 64-bit value by 64 is undefined, hence the case for 0. From start 70, 58 bits
    // come from word 1 and 6 from word 2.
    return shift == 0 ? low : low | ink[word + 1] << (kWordBits - shift);
}

// start + rows must not exceed the byte count, or setBits_ is read past its end.
GlyphInfo ScanSums::Glyph(std::size_t start, int rows, bool inverted) const {
    GlyphInfo info;
    const std::uint64_t ink = InkRows(start, inverted) & RowMask(rows);
    if (ink == 0) {
        return info;
    }
    info.blank = false;
    info.top = std::countr_zero(ink);
    info.bottom = static_cast<int>(kWordBits) - 1 - std::countl_zero(ink);
    // The cast undoes a wrap of the sum: 4 - 65530 is -65526, which becomes 10.
    const int setBits = static_cast<std::uint16_t>(
        setBits_[start + static_cast<std::size_t>(rows)] - setBits_[start]);
    info.dots = inverted ? 8 * rows - setBits : setBits;
    return info;
}

}  // namespace korvelin
