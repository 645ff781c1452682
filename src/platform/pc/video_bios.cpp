/*
 * Carries out the video services by changing the adapter's units and mirroring mode, geometry and
 * cursor in the BIOS data area. The queries answer from that area and not from the adapter, so a
 * service that changes one side has to update the other. A mode set and a font load with
 * recalculation end alike: the CRTC gets its geometry, the data area is filled from it, and the
 * cursor gets a shape that fits the new cell height.
 */
#include "platform/pc/video_bios.h"

#include <algorithm>

#include "platform/pc/rom_fonts.h"

namespace pc {

namespace {

constexpr int kColumns = 80;
constexpr int kCursorPages = 8;
constexpr std::uint8_t kBlank = 0x20;
constexpr std::uint8_t kLightGreyOnBlack = 0x07;

struct RomFont {
    std::span<const std::uint8_t> glyphs;
    int height;
};

// The font a mode set loads is the one whose cells fill the screen in 25 rows.
RomFont RomFontForLines(int displayLines) {
    if (displayLines == 350) {
        return {kRomFont8x14, 14};
    }
    if (displayLines == 200) {
        return {kRomFont8x8, 8};
    }
    // 400 / 16 makes 25 rows, just as 350 / 14 and 200 / 8 do.
    return {kRomFont8x16, 16};
}

// An underline cursor on the two lines above the bottom line of the cell.
std::uint16_t UnderlineCursor(int characterHeight) {
    const int end = std::max(characterHeight - 2, 0);
    const int start = std::max(end - 1, 0);
    return static_cast<std::uint16_t>(start << 8 | end);
}

}  // namespace

void VideoBios::SetMode(std::uint8_t mode) {
    const bool monochrome = mode == kMonochromeTextMode;
    vga_.mode = monochrome || mode == kGreyTextMode ? mode : kColourTextMode;
    // The choice is read before the field goes back to 400, so it serves one mode set: after
    // SelectScanLines(1), mode 3 gets 350 lines and the next mode 3 gets 400.
    const int displayLines = monochrome ? 350 : nextDisplayLines_;
    nextDisplayLines_ = 400;

    const RomFont font = RomFontForLines(displayLines);
    // Loading leaves the slot rows from the font's height down untouched, so without this an
    // 8-line font would keep the lower lines of a taller one loaded earlier.
    vga_.generator.Clear(0);
    vga_.generator.LoadPacked(0, font.glyphs, font.height, 0, kSlotsPerBank);
    vga_.sequencer.SelectBanks(0, 0);
    if (monochrome) {
        vga_.attributes.ResetForMonochromeText();
        vga_.dac.ResetToMonochromeDefaults();
    } else {
        vga_.attributes.ResetForColourText();
        vga_.dac.ResetToDefaults();
    }
    vga_.text.Fill(Cell{kBlank, kLightGreyOnBlack});
    vga_.crtc.SetGeometry(kColumns, displayLines, font.height);

    bda_.SetByte(BiosDataArea::kVideoMode, vga_.mode);
    // Reads the geometry back from the CRTC, so it has to come after SetGeometry.
    PublishGeometry();
    for (int page = 0; page < kCursorPages; ++page) {
        SetCursorPosition(static_cast<std::uint8_t>(page), 0, 0);
    }
    // The start line is small enough to leave the hidden bit clear, so a mode set also brings back
    // a cursor that was hidden.
    SetCursorShape(UnderlineCursor(font.height));
}

void VideoBios::SetCursorShape(std::uint16_t cx) {
    const auto start = static_cast<std::uint8_t>(cx >> 8);
    const auto end = static_cast<std::uint8_t>(cx & 0xFF);
    vga_.crtc.SetCursorShape(start & 0x1F, end & 0x1F, (start & kCursorHiddenBit) == 0);
    bda_.SetByte(BiosDataArea::kCursorShape, end);
    bda_.SetByte(BiosDataArea::kCursorShape + 1, start);
}

void VideoBios::SetCursorPosition(std::uint8_t page, std::uint8_t row, std::uint8_t column) {
    if (page >= kCursorPages) {
        return;
    }
    // Each page has two bytes, column before row, so page 3 uses offsets 6 and 7. The other pages
    // only remember their position; page 0 also moves the cursor on screen.
    bda_.SetByte(BiosDataArea::kCursorPosition + 2u * page, column);
    bda_.SetByte(BiosDataArea::kCursorPosition + 2u * page + 1, row);
    if (page == 0) {
        vga_.crtc.SetCursorPosition(row, column);
    }
}

VideoBios::CursorState VideoBios::GetCursor(std::uint8_t page) const {
    // Page numbers wrap at eight here, so page 9 reads page 1. The shape below is shared by all
    // pages.
    const std::uint32_t position = BiosDataArea::kCursorPosition + 2u * (page & 7);
    CursorState state;
    state.shape = static_cast<std::uint16_t>(bda_.Byte(BiosDataArea::kCursorShape + 1) << 8 |
                                             bda_.Byte(BiosDataArea::kCursorShape));
    state.column = bda_.Byte(position);
    state.row = bda_.Byte(position + 1);
    return state;
}

void VideoBios::ScrollUp(std::uint8_t lines, std::uint8_t attribute, std::uint8_t top,
                         std::uint8_t left, std::uint8_t bottom, std::uint8_t right) {
    const int lastRow = std::min<int>(bottom, vga_.crtc.Rows() - 1);
    const int lastColumn = std::min<int>(right, vga_.crtc.Columns() - 1);
    if (top > lastRow || left > lastColumn) {
        return;
    }
    const int height = lastRow - top + 1;
    // Both 0 and a count that reaches the window's height become the full height, which puts every
    // source row below the window and so blanks it all.
    const int shift = lines == 0 || lines >= height ? height : lines;
    // Going from the top down makes copying in place work, since each source row lies below the
    // row written and is still unchanged. Scrolling rows 5 to 10 by 2 moves rows 7 to 10 into 5 to
    // 8 and blanks 9 and 10.
    for (int row = top; row <= lastRow; ++row) {
        const int source = row + shift;
        for (int column = left; column <= lastColumn; ++column) {
            vga_.text.Put(
                row, column,
                source <= lastRow ? vga_.text.At(source, column) : Cell{kBlank, attribute});
        }
    }
}

VideoBios::ModeState VideoBios::GetMode() const {
    ModeState state;
    state.mode = bda_.Byte(BiosDataArea::kVideoMode);
    state.columns = bda_.Byte(BiosDataArea::kColumns);
    state.page = 0;
    return state;
}

// Index 11h is the overscan register, which the border of this screen does not show.
void VideoBios::SetPaletteRegister(std::uint8_t index, std::uint8_t value) {
    if (index < kPaletteRegisterCount) {
        vga_.attributes.SetPaletteRegister(index, value);
    }
}

void VideoBios::SetBlinkMode(std::uint8_t bl) {
    vga_.attributes.SetBlinkEnabled((bl & 1) != 0);
}

void VideoBios::SetDacBlock(std::uint16_t first, std::uint16_t count,
                            std::span<const std::uint8_t> rgb) {
    // Only whole triples count: ten bytes hold three colours and the tenth byte is ignored. The
    // loop ends at whichever limit comes first, the count, the data or the last register.
    const std::size_t available = rgb.size() / 3;
    for (std::size_t i = 0;
         i < count && i < available && first + i < static_cast<std::size_t>(kSlotsPerBank); ++i) {
        vga_.dac.SetRegister(static_cast<int>(first + i),
                             DacColour{rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]});
    }
}

void VideoBios::LoadUserFont(std::span<const std::uint8_t> table, std::uint8_t block,
                             std::uint8_t height, std::uint16_t first, std::uint16_t count) {
    if (first >= kSlotsPerBank) {
        return;
    }
    // The block number wraps at eight, so block 9 loads bank 1.
    vga_.generator.LoadPacked(block & 7, table, height, first, count);
}

// BL bits 0, 1 and 4 give map A (bit 3 clear), bits 2, 3 and 5 map B (bit 3 set).
void VideoBios::SetCharacterMapSelect(std::uint8_t bl) {
    // The third bit of each bank number sits apart from the other two and is shifted down to value
    // 4. BL = 24h gives map A bank 0 and map B bank 5.
    const int mapA = (bl & 0x03) | (bl >> 2 & 0x04);
    const int mapB = (bl >> 2 & 0x03) | (bl >> 3 & 0x04);
    vga_.sequencer.SelectBanks(mapA, mapB);
}

void VideoBios::LoadUserFontRecalculate(std::span<const std::uint8_t> table, std::uint8_t block,
                                        std::uint8_t height, std::uint16_t first,
                                        std::uint16_t count) {
    // Checked before anything changes, so a refused height leaves font, geometry and cursor as
    // they were.
    if (height == 0 || height > kSlotBytes) {
        return;
    }
    LoadUserFont(table, block, height, first, count);
    // The scan lines stay and the rows follow from the height: 8-line cells on 400 lines make 50
    // rows.
    vga_.crtc.SetGeometry(kColumns, vga_.crtc.DisplayLines(), height);
    PublishGeometry();
    SetCursorShape(UnderlineCursor(height));
}

void VideoBios::LoadRom8x14(std::uint8_t block) {
    LoadUserFontRecalculate(kRomFont8x14, block, 14, 0, kSlotsPerBank);
}

void VideoBios::LoadRom8x8(std::uint8_t block) {
    LoadUserFontRecalculate(kRomFont8x8, block, 8, 0, kSlotsPerBank);
}

VideoBios::FontInformation VideoBios::GetFontInformation() const {
    FontInformation info;
    info.characterHeight = bda_.Byte(BiosDataArea::kCharacterHeight);
    info.rowsMinusOne = bda_.Byte(BiosDataArea::kRowsMinusOne);
    return info;
}

// Changes nothing on screen until the next SetMode; other AL values keep the earlier choice.
void VideoBios::SelectScanLines(std::uint8_t al) {
    switch (al) {
        case 0:
            nextDisplayLines_ = 200;
            break;
        case 1:
            nextDisplayLines_ = 350;
            break;
        case 2:
            nextDisplayLines_ = 400;
            break;
        default:
            break;
    }
}

// The BIOS keeps the screen's geometry in its data area, where programs read it.
void VideoBios::PublishGeometry() {
    const Crtc& crtc = vga_.crtc;
    bda_.SetByte(BiosDataArea::kColumns, static_cast<std::uint8_t>(crtc.Columns()));
    bda_.SetByte(BiosDataArea::kColumns + 1, 0);
    // Stored as the number of the last row, so 25 rows are written as 24.
    bda_.SetByte(BiosDataArea::kRowsMinusOne, static_cast<std::uint8_t>(crtc.Rows() - 1));
    bda_.SetByte(BiosDataArea::kCharacterHeight, static_cast<std::uint8_t>(crtc.CharacterHeight()));
    bda_.SetByte(BiosDataArea::kCharacterHeight + 1, 0);
}

}  // namespace pc
