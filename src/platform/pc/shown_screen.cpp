#include "platform/pc/shown_screen.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <iterator>

namespace pc {

namespace {

constexpr int kBytesPerCell = 2;
constexpr std::size_t kRowBytes = kTextColumns * kBytesPerCell;
constexpr std::uint8_t kBankBit = 0x08;
// A slot's lines in use, up to 16, are two 8-byte words compared under masks; a taller character
// compares its lines one by one.
constexpr int kMaskedLines = 16;

std::uint64_t Word(const std::uint8_t* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// The bytes of the first `lines` lines of an 8-byte word as memory holds them.
std::uint64_t LinesMask(int lines) {
    static_assert(std::endian::native == std::endian::little);
    return lines >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * lines)) - 1;
}

bool Before(const CellPosition& a, const CellPosition& b) {
    return a.row != b.row ? a.row < b.row : a.column < b.column;
}

// Adds `cell` to the cells, which stay in screen order and hold it once.
void AddCell(std::vector<CellPosition>& cells, CellPosition cell) {
    const auto at = std::lower_bound(cells.begin(), cells.end(), cell, Before);
    if (at == cells.end() || *at != cell) {
        cells.insert(at, cell);
    }
}

}  // namespace

ShownScreen::Change ShownScreen::Follow(const VgaAdapter& vga, std::vector<CellPosition>& cells) {
    cells.clear();
    const Crtc& crtc = vga.crtc;
    Screen screen{.columns = crtc.Columns(),
                  .rows = crtc.Rows(),
                  .characterHeight = crtc.CharacterHeight(),
                  .blinkEnabled = vga.attributes.BlinkEnabled(),
                  .colours = TextColours(vga)};
    const Cursor cursor{.row = crtc.CursorRow(),
                        .column = crtc.CursorColumn(),
                        .start = crtc.CursorStart(),
                        .end = crtc.CursorEnd(),
                        .visible = crtc.CursorVisible()};
    if (!followed_ || screen != screen_) {
        screen_ = screen;
        cursor_ = cursor;
        TakeWhole(vga);
        followed_ = true;
        return Change::kWhole;
    }
    ChangedCodes changedCodes;
    const bool anyGlyph = FollowGlyphs(vga, changedCodes);
    FollowText(vga, anyGlyph ? &changedCodes : nullptr, cells);
    FollowCursor(cursor, cells);
    return Change::kCells;
}

void ShownScreen::TakeWhole(const VgaAdapter& vga) {
    const auto text = vga.text.Bytes().first(static_cast<std::size_t>(screen_.rows) * kRowBytes);
    std::copy(text.begin(), text.end(), text_.begin());
    const std::array<int, 2> banks = {vga.sequencer.BankForBit3Clear(),
                                      vga.sequencer.BankForBit3Set()};
    for (std::size_t side = 0; side < banks.size(); ++side) {
        const auto bank = vga.generator.Bank(banks[side]);
        std::copy(bank.begin(), bank.end(), banks_[side].begin());
    }
}

// Marks the codes whose glyph lines in use changed in either bank shown, by bank bit and code,
// and takes the new banks; tells whether any did. A bank changed in one slot changes every cell
// that shows that code from it, and only those.
bool ShownScreen::FollowGlyphs(const VgaAdapter& vga, ChangedCodes& changed) {
    const int height = screen_.characterHeight;
    const std::array<int, 2> banks = {vga.sequencer.BankForBit3Clear(),
                                      vga.sequencer.BankForBit3Set()};
    const std::uint64_t upper = LinesMask(std::min(height, 8));
    const std::uint64_t lower = LinesMask(std::max(height - 8, 0));
    bool any = false;
    for (std::size_t side = 0; side < banks.size(); ++side) {
        const std::span<const std::uint8_t, kBankBytes> now = vga.generator.Bank(banks[side]);
        std::array<std::uint8_t, kBankBytes>& kept = banks_[side];
        bool* sideChanged = changed.data() + side * kSlotsPerBank;
        // Most looks find the bank as it was: one comparison of the whole tells.
        if (std::equal(now.begin(), now.end(), kept.begin())) {
            std::fill_n(sideChanged, kSlotsPerBank, false);
            continue;
        }
        for (int code = 0; code < kSlotsPerBank; ++code) {
            const std::uint8_t* slotNow = now.data() + static_cast<std::size_t>(code) * kSlotBytes;
            const std::uint8_t* slotKept =
                kept.data() + static_cast<std::size_t>(code) * kSlotBytes;
            const bool differs = height > kMaskedLines
                                     ? !std::equal(slotNow, slotNow + height, slotKept)
                                     : (((Word(slotNow) ^ Word(slotKept)) & upper) |
                                        ((Word(slotNow + 8) ^ Word(slotKept + 8)) & lower)) != 0;
            sideChanged[code] = differs;
            any = any || differs;
        }
        std::copy(now.begin(), now.end(), kept.begin());
    }
    return any;
}

// Adds the cells whose character or attribute changed, or whose glyph did when `changedCodes`
// names the codes whose glyphs changed, and takes the rows that changed.
void ShownScreen::FollowText(const VgaAdapter& vga, const ChangedCodes* changedCodes,
                             std::vector<CellPosition>& cells) {
    const std::size_t cellBytes = static_cast<std::size_t>(screen_.columns) * kBytesPerCell;
    const std::uint8_t* now = vga.text.Bytes().data();
    for (int row = 0; row < screen_.rows; ++row) {
        const std::uint8_t* nowRow = now + static_cast<std::size_t>(row) * kRowBytes;
        std::uint8_t* keptRow = text_.data() + static_cast<std::size_t>(row) * kRowBytes;
        const bool textChanged = std::memcmp(nowRow, keptRow, cellBytes) != 0;
        if (!textChanged && changedCodes == nullptr) {
            continue;
        }
        for (int column = 0; column < screen_.columns; ++column) {
            const std::size_t at = static_cast<std::size_t>(column) * kBytesPerCell;
            const std::uint8_t code = nowRow[at];
            const std::uint8_t attribute = nowRow[at + 1];
            const std::size_t glyph =
                ((attribute & kBankBit) != 0 ? kSlotsPerBank : 0) + static_cast<std::size_t>(code);
            if (code != keptRow[at] || attribute != keptRow[at + 1] ||
                (changedCodes != nullptr && (*changedCodes)[glyph])) {
                cells.push_back({row, column});
            }
        }
        if (textChanged) {
            std::memcpy(keptRow, nowRow, cellBytes);
        }
    }
}

// Adds the cells the cursor left and came to, when it moved or changed its shape.
void ShownScreen::FollowCursor(const Cursor& now, std::vector<CellPosition>& cells) {
    if (now == cursor_) {
        return;
    }
    for (const CellPosition cell :
         {CellPosition{cursor_.row, cursor_.column}, CellPosition{now.row, now.column}}) {
        if (cell.row >= 0 && cell.row < screen_.rows && cell.column >= 0 &&
            cell.column < screen_.columns) {
            AddCell(cells, cell);
        }
    }
    cursor_ = now;
}

std::vector<CellPosition> MergeCells(std::span<const CellPosition> a,
                                     std::span<const CellPosition> b) {
    std::vector<CellPosition> merged;
    merged.reserve(a.size() + b.size());
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(merged), Before);
    return merged;
}

}  // namespace pc
