// Runs the editor under korvelin-drive on a font of distinct glyphs and reads the character table,
// the glyph editor and their footers back from the screen.
#pragma once

#include <cstdint>
#include <string>

#include "support/drive_session.h"
#include "support/screen_map.h"
#include "support/temp_dir.h"

namespace tabletest {

// Where the panels stand on the screen.
using namespace testsupport::screen_map;

// The character table's attributes: dark foregrounds show bank 0, bright ones the bars of bank 1.
inline constexpr std::uint8_t kCharAttr = 0x17;
inline constexpr std::uint8_t kSeparatorAttr = 0x1A;
inline constexpr std::uint8_t kFocusedBlockCharAttr = 0x37;
inline constexpr std::uint8_t kFocusedBlockSeparatorAttr = 0x3A;
inline constexpr std::uint8_t kBlockCharAttr = 0x20;
inline constexpr std::uint8_t kBlockSeparatorAttr = 0x2A;

// The glyph editor's cells.
inline constexpr std::uint8_t kPixelClearAttr = 0x1B;
inline constexpr std::uint8_t kPixelSetAttr = 0x1F;
inline constexpr std::uint8_t kMarkerAttr = 0x1D;

// The character code 15 at column 1 of the font source header marks a modified font.
inline constexpr std::uint8_t kModifiedMark = 15;

// One run of the editor on FONT.FNT, a font of `height` lines in which every glyph differs.
testsupport::DriveResult RunOnFont(const std::string& keys, int height);

// The font file that run started with, each glyph in a slot of 32 bytes as bank 0 holds it.
std::string FontSlots(int height);

// The screen's table cells as characters and attributes, two bytes a cell, row after row.
std::string TableCells(const testsupport::DriveResult& result);

// What the table shows for the block first..last, in the layout TableCells reads.
struct TableLook {
    int first = 0;
    int last = 0;
    bool focused = true;
    bool hidden = false;
};
std::string ExpectedTableCells(const TableLook& look);

// "Alt-1" at the left, the codes of the block at the right, as the table footer reads.
std::string TableFooterText(int first, int last);
// "Alt-2" at the left, "Символ" or "Блок (N)" at the right.
std::string EditorFooterText(int first, int last);

}  // namespace tabletest
