// Text screen memory: character and attribute bytes of every cell, as segment B800h holds them.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace pc {

inline constexpr int kTextColumns = 80;
inline constexpr int kMaxTextRows = 50;

struct Cell {
    std::uint8_t character = 0x20;
    std::uint8_t attribute = 0x07;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// 80 columns by up to 50 rows; row r, column c is at byte offset 160 * r + 2 * c (character),
// plus one (attribute).
class TextMemory {
  public:
    Cell At(int row, int column) const;
    void Put(int row, int column, Cell cell);
    // The cells from `column` along `row`; what falls outside the memory is dropped.
    void PutRun(int row, int column, std::span<const Cell> cells);
    void PutCharacter(int row, int column, std::uint8_t character);
    void PutAttribute(int row, int column, std::uint8_t attribute);

    // The raw bytes, character then attribute for every cell, row after row.
    std::span<std::uint8_t> Bytes() { return bytes_; }
    std::span<const std::uint8_t> Bytes() const { return bytes_; }

    void Fill(Cell cell);

  private:
    std::array<std::uint8_t, kTextColumns * kMaxTextRows * 2> bytes_{};
};

}  // namespace pc
