/*
 * Switches the text mode through the video BIOS and keeps the toolkit's screen record in step with
 * it. A mode word holds the BIOS mode number in its low byte and the row variant in its high byte.
 * SetScreenMode only changes the adapter; UpdateScreenData then reads back what came of it, so the
 * record follows the adapter and not the request. VideoStart must run before VideoStop, which goes
 * by the startup mode and the cursor shape saved on the way in.
 */
#include "video/screen_mode_layer.h"

#include "platform/toolkit/screen_driver.h"

namespace korvelin {

namespace {

using pc::BiosDataArea;
using pc::kColourTextMode;
using pc::kMonochromeTextMode;

constexpr std::uint8_t kRowsMinusOneOf25 = 24;
constexpr std::uint8_t kRowsMinusOneOf28 = 27;
constexpr std::uint8_t kRowsMinusOneOf33 = 32;
constexpr std::uint8_t kRowsMinusOneOf43 = 42;

// 33 rows of 12 scan lines fill 396 of a VGA text screen's 400.
constexpr std::uint16_t kCellHeight12 = 12;
constexpr std::uint8_t kLightGreyOnBlack = 0x07;
constexpr std::uint16_t kColourScreenSegment = 0xB800;
constexpr std::uint16_t kMonochromeScreenSegment = 0xB000;

std::uint8_t ModeNumber(std::uint16_t modeWord) {
    return static_cast<std::uint8_t>(modeWord & 0xFF);
}

// The way back from a row count to the variant SetScreenMode takes. In the colour mode a count not
// listed, such as 43 or 50 rows, is taken for the 8x8 font; in another mode it gives no variant.
std::uint16_t RowVariant(std::uint8_t modeNumber, std::uint8_t rowsMinusOne) {
    switch (rowsMinusOne) {
        case kRowsMinusOneOf25:
            return 0;
        case kRowsMinusOneOf28:
            return tk::kModeFont8x14;
        case kRowsMinusOneOf33:
            return tk::kModeCells12;
        default:
            return modeNumber == kColourTextMode ? tk::kModeFont8x8 : 0;
    }
}

}  // namespace

ScreenModeInformation ScreenModeLayer::GetScreenMode() {
    pc::VideoBios& video = machine_.Video();
    const pc::VideoBios::ModeState mode = video.GetMode();
    const std::uint8_t rowsMinusOne = video.GetFontInformation().rowsMinusOne;
    return {static_cast<std::uint16_t>(mode.mode | RowVariant(mode.mode, rowsMinusOne)),
            mode.columns, rowsMinusOne};
}

void ScreenModeLayer::SetScreenMode(std::uint16_t modeWord) {
    pc::BiosDataArea& bda = machine_.Bda();
    pc::VideoBios& video = machine_.Video();
    const std::uint8_t modeNumber = ModeNumber(modeWord);
    const std::uint8_t display = modeNumber == kMonochromeTextMode
                                     ? BiosDataArea::kEquipmentMonochrome
                                     : BiosDataArea::kEquipmentColour80;
    // Only the display bits of the equipment byte are replaced, and before the mode set, so that
    // they already name the display the new mode belongs to.
    bda.SetEquipment(static_cast<std::uint8_t>(
        (bda.Equipment() & ~BiosDataArea::kEquipmentVideoBits) | display));
    // Cursor emulation is switched on again for every mode set; the end of this method turns it
    // off only for the modes that need it.
    bda.SetEgaInformation(bda.EgaInformation() & ~BiosDataArea::kEgaCursorEmulationOff);
    video.SetMode(modeNumber);

    switch (modeWord >> 8) {
        case tk::kModeFont8x8 >> 8:
            video.LoadRom8x8(0);
            // A VGA shows 50 rows of the 8x8 font and keeps its own cursor handling; only the 43
            // rows of an EGA need the settings below.
            if (video.GetFontInformation().rowsMinusOne != kRowsMinusOneOf43) {
                return;
            }
            break;
        case tk::kModeCells12 >> 8:
            // The BIOS is pointed at ES:BP = 0000:0000 for the glyphs. Only VideoStop sets this
            // mode, right before the program's last mode set brings the built-in font back, so
            // nothing is ever drawn with them.
            video.LoadUserFontRecalculate(
                machine_.Memory().Span(0, pc::kSlotsPerBank * kCellHeight12), 0, kCellHeight12, 0,
                pc::kSlotsPerBank);
            break;
        case tk::kModeFont8x14 >> 8:
            video.LoadRom8x14(0);
            break;
        default:
            // A word without a known variant keeps the rows and font that the plain mode set gave.
            return;
    }
    // Reached with 28, 33 or 43 rows; the 25-row and 50-row cases have returned by now.
    bda.SetEgaInformation(bda.EgaInformation() | BiosDataArea::kEgaCursorEmulationOff);
    // The standard print-screen routine knows only 25 rows.
    video.SelectAlternatePrintScreen();
}

void ScreenModeLayer::UpdateScreenData() {
    const ScreenModeInformation mode = GetScreenMode();
    // A row count of 0 means that the BIOS reports none, as on adapters older than the EGA; the
    // screen then counts as 25 rows.
    screen_.hiResAdapter = mode.rowsMinusOne != 0;
    const std::uint8_t rowsMinusOne = screen_.hiResAdapter ? mode.rowsMinusOne : kRowsMinusOneOf25;
    screen_.currentScreenMode = mode.modeWord;
    screen_.screenColumns = mode.columns;
    screen_.screenRows = static_cast<std::uint8_t>(rowsMinusOne + 1);

    // Only a CGA shows snow when the screen memory is written outside the retrace.
    screen_.snowCheck = !screen_.hiResAdapter;
    screen_.screenSegment = kColourScreenSegment;
    if (ModeNumber(mode.modeWord) == kMonochromeTextMode) {
        screen_.snowCheck = false;
        screen_.screenSegment = kMonochromeScreenSegment;
    }

    pc::VideoBios& video = machine_.Video();
    // Read before the cursor is hidden, since VideoStop puts this shape back; in the other order
    // the hidden shape would be saved.
    screen_.savedCursorShape = video.GetCursor(0).shape;
    video.SetCursorShape(pc::kHiddenCursorShape);
    // The mouse's range follows the new screen, 8 points to a cell.
    if (machine_.Mouse().Connected()) {
        pc::MouseDriver& mouse = machine_.Mouse();
        // Both ends are included: 80 columns give 0 to 639, and 50 rows give 0 to 399.
        mouse.SetHorizontalRange(0, screen_.screenColumns * pc::kMousePointsPerCell - 1);
        mouse.SetVerticalRange(0, screen_.screenRows * pc::kMousePointsPerCell - 1);
    }
    // Comes last, so that the program finds the new size and mouse range already in place when it
    // is told.
    if (program_ != nullptr) {
        program_->ScreenChanged();
    }
}

void ScreenModeLayer::VideoStart() {
    // Taken before any switch, as it is the mode to return to. If it is already the wanted one, no
    // mode is set.
    startupScreenMode_ = GetScreenMode().modeWord;
    if (startupScreenMode_ != screen_.currentScreenMode) {
        SetScreenMode(screen_.currentScreenMode);
    }
    UpdateScreenData();
}

void ScreenModeLayer::VideoStop() {
    if (startupScreenMode_ == kNoScreenMode) {
        return;
    }
    // With no mode to change back, the screen is cleared and the cursor restored by hand.
    // Otherwise the mode set does the work, and the screen record is left describing the program's
    // mode.
    if (startupScreenMode_ == screen_.currentScreenMode) {
        ClearScreen();
        machine_.Video().SetCursorShape(screen_.savedCursorShape);
    } else {
        SetScreenMode(startupScreenMode_);
    }
}

// The startup mode stays as VideoStart stored it, so VideoStop still returns to it after several
// changes.
void ScreenModeLayer::ChangeScreenMode(std::uint16_t modeWord) {
    SetScreenMode(modeWord);
    UpdateScreenData();
}

void ScreenModeLayer::ClearScreen() {
    pc::VideoBios& video = machine_.Video();
    // Scrolling by 0 lines blanks the whole window in the BIOS. The corners are inclusive, so 25
    // rows of 80 end at row 24, column 79. The cursor does not move with it and is set home
    // separately.
    video.ScrollUp(0, kLightGreyOnBlack, 0, 0, static_cast<std::uint8_t>(screen_.screenRows - 1),
                   static_cast<std::uint8_t>(screen_.screenColumns - 1));
    video.SetCursorPosition(0, 0, 0);
}

}  // namespace korvelin
