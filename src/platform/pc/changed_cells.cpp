#include "platform/pc/changed_cells.h"

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <cstddef>
#include <cstring>
#include <iterator>

namespace pc {

namespace {

constexpr int kBytesPerCell = 2;
constexpr int kRowBytes = kTextColumns * kBytesPerCell;
constexpr std::uint8_t kBankBit = 0x08;

bool SameScreen(const RenderInputs& a, const RenderInputs& b) {
    return a.columns == b.columns && a.rows == b.rows && a.characterHeight == b.characterHeight &&
           a.colours == b.colours && a.blinkEnabled == b.blinkEnabled;
}

bool SameCursor(const RenderInputs& a, const RenderInputs& b) {
    return a.cursorRow == b.cursorRow && a.cursorColumn == b.cursorColumn &&
           a.cursorStart == b.cursorStart && a.cursorEnd == b.cursorEnd &&
           a.cursorVisible == b.cursorVisible;
}

std::uint64_t Word(std::span<const std::uint8_t> bank, std::size_t at) {
    std::uint64_t word;
    std::memcpy(&word, bank.data() + at, sizeof word);
    return word;
}

// The bytes of the first `lines` lines of an 8-byte word as memory holds them.
std::uint64_t LinesMask(int lines) {
    static_assert(std::endian::native == std::endian::little);
    return lines >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * lines)) - 1;
}

// The codes whose glyph lines 0..height-1 differ between two banks: a bank changed in one slot
// changes every cell that shows that code, and only those.
std::bitset<kSlotsPerBank> ChangedGlyphs(std::span<const std::uint8_t> before,
                                         std::span<const std::uint8_t> after, int height) {
    std::bitset<kSlotsPerBank> changed;
    // Most looks at the adapter find the banks as they were: one comparison tells.
    if (std::equal(before.begin(), before.end(), after.begin(), after.end())) {
        return changed;
    }
    // A slot's lines in use, up to 16, are two 8-byte words compared under masks; a taller
    // character compares its lines one by one.
    if (height > 16) {
        for (int code = 0; code < kSlotsPerBank; ++code) {
            const std::size_t at = static_cast<std::size_t>(code) * kSlotBytes;
            changed[code] =
                !std::equal(before.begin() + at, before.begin() + at + height, after.begin() + at);
        }
        return changed;
    }
    const std::uint64_t upper = LinesMask(std::min(height, 8));
    const std::uint64_t lower = LinesMask(std::max(height - 8, 0));
    for (int code = 0; code < kSlotsPerBank; ++code) {
        const std::size_t at = static_cast<std::size_t>(code) * kSlotBytes;
        const std::uint64_t differ = ((Word(before, at) ^ Word(after, at)) & upper) |
                                     ((Word(before, at + 8) ^ Word(after, at + 8)) & lower);
        changed[code] = differ != 0;
    }
    return changed;
}

bool InScreen(const RenderInputs& screen, CellPosition cell) {
    return cell.row >= 0 && cell.row < screen.rows && cell.column >= 0 &&
           cell.column < screen.columns;
}

bool Before(const CellPosition& a, const CellPosition& b) {
    return a.row != b.row ? a.row < b.row : a.column < b.column;
}

}  // namespace

CellChanges CellsChangedBetween(const RenderInputs& before, const RenderInputs& after) {
    if (!SameScreen(before, after)) {
        return {.whole = true, .cells = {}};
    }
    const int height = after.characterHeight;
    const std::bitset<kSlotsPerBank> clearChanged =
        ChangedGlyphs(before.bankForBit3Clear, after.bankForBit3Clear, height);
    const std::bitset<kSlotsPerBank> setChanged =
        ChangedGlyphs(before.bankForBit3Set, after.bankForBit3Set, height);
    const bool anyGlyph = clearChanged.any() || setChanged.any();
    // Whether the glyph a cell shows changed, by its bank bit and code, one byte each, so that
    // the look-up over every cell of the screen is one load.
    std::array<bool, 2 * kSlotsPerBank> glyphChanged{};
    for (int code = 0; anyGlyph && code < kSlotsPerBank; ++code) {
        glyphChanged[static_cast<std::size_t>(code)] = clearChanged[code];
        glyphChanged[static_cast<std::size_t>(kSlotsPerBank + code)] = setChanged[code];
    }

    std::vector<CellPosition> text;
    for (int row = 0; row < after.rows; ++row) {
        const std::size_t start = static_cast<std::size_t>(row) * kRowBytes;
        const std::size_t end = start + static_cast<std::size_t>(after.columns) * kBytesPerCell;
        if (!anyGlyph && std::equal(after.text.begin() + start, after.text.begin() + end,
                                    before.text.begin() + start)) {
            continue;
        }
        for (int column = 0; column < after.columns; ++column) {
            const std::size_t at = start + static_cast<std::size_t>(column) * kBytesPerCell;
            const std::uint8_t code = after.text[at];
            const std::uint8_t attribute = after.text[at + 1];
            const std::size_t glyph =
                ((attribute & kBankBit) != 0 ? kSlotsPerBank : 0) + static_cast<std::size_t>(code);
            if (glyphChanged[glyph] || code != before.text[at] ||
                attribute != before.text[at + 1]) {
                text.push_back({row, column});
            }
        }
    }
    if (SameCursor(before, after)) {
        return {.whole = false, .cells = std::move(text)};
    }
    std::vector<CellPosition> cursor;
    for (const CellPosition cell : {CellPosition{before.cursorRow, before.cursorColumn},
                                    CellPosition{after.cursorRow, after.cursorColumn}}) {
        if (InScreen(after, cell)) {
            cursor.push_back(cell);
        }
    }
    std::sort(cursor.begin(), cursor.end(), Before);
    cursor.erase(std::unique(cursor.begin(), cursor.end()), cursor.end());
    return {.whole = false, .cells = MergeCells(text, cursor)};
}

std::vector<CellPosition> MergeCells(std::span<const CellPosition> a,
                                     std::span<const CellPosition> b) {
    std::vector<CellPosition> merged;
    merged.reserve(a.size() + b.size());
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(merged), Before);
    return merged;
}

}  // namespace pc
