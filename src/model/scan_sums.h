// The running sums the font scanner keeps over the bytes it holds: from them the top row, the
// bottom row, the blankness and the dot count of a glyph anywhere in the bytes take a few reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace korvelin {

// What the scanner needs to know of one glyph of `rows` bytes: whether any of its rows holds
// ink, the first and the last row that does, and how many dots it has.
struct GlyphInfo {
    bool blank = true;
    int top = 0;
    int bottom = 0;
    int dots = 0;
};

// Sums over a run of bytes, for fonts whose ink is a set bit (plain) and for fonts whose ink is
// a clear bit (inverted). A glyph starts at an index into the bytes and has at most 32 rows.
class ScanSums {
  public:
    static constexpr int kMaxRows = 32;

    // Recomputes the sums for new bytes, reusing the memory of the last ones.
    void Compute(std::span<const std::uint8_t> bytes);

    GlyphInfo Glyph(std::size_t start, int rows, bool inverted) const;
    bool IsBlank(std::size_t start, int rows, bool inverted) const {
        return (InkRows(start, inverted) & RowMask(rows)) == 0;
    }

  private:
    static std::uint64_t RowMask(int rows) { return (std::uint64_t{1} << rows) - 1; }
    // Bit r set when byte start + r holds ink, for the 64 bytes from `start` on.
    std::uint64_t InkRows(std::size_t start, bool inverted) const;

    // Bit i % 64 of word i / 64 set when byte i holds ink; words past the end stay 0.
    std::vector<std::uint64_t> plainInk_;
    std::vector<std::uint64_t> invertedInk_;
    // The set bits of all bytes before each index, modulo 2^16: a difference over a glyph of at
    // most 32 bytes is exact.
    std::vector<std::uint16_t> setBits_;
};

}  // namespace korvelin
