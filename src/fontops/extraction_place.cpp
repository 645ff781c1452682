#include "fontops/extraction_place.h"

#include <algorithm>

#include "model/font_image.h"
#include "platform/toolkit/key_codes.h"

namespace korvelin {

namespace {

// Fonts of 16 rows kept in cells of 32 bytes: the cell size past 16.
constexpr int kWideCell = 32;

// The preview shows the window as 8 rows of 32 characters.
constexpr std::uint64_t kCharsPerRow = 32;
constexpr std::uint64_t kCharsPerWindow = kGlyphCount;

// The offsets stay unsigned and every step is checked against the room it has, so that no sum
// wraps even next to the largest file size the host allows.
std::uint64_t Forward(std::uint64_t offset, std::uint64_t step, std::uint64_t fileSize) {
    return fileSize - offset <= step ? fileSize : offset + step;
}

std::uint64_t Back(std::uint64_t offset, std::uint64_t step) {
    return offset <= step ? 0 : offset - step;
}

}  // namespace

int ExtractionPlace::Rows() const {
    return std::min(bytesPerChar, kMaxCharHeight);
}

ExtractionPlace ClampedPlace(ExtractionPlace wanted, std::uint64_t fileSize) {
    const int bytesPerChar = wanted.bytesPerChar > kMaxCharHeight
                                 ? kWideCell
                                 : std::max(wanted.bytesPerChar, kMinCharHeight);
    return {std::min(wanted.offset, fileSize), bytesPerChar};
}

std::optional<ExtractionPlace> PlaceAfterKey(std::uint16_t keyCode, bool shiftDown,
                                             ExtractionPlace from, std::uint64_t fileSize) {
    from = ClampedPlace(from, fileSize);
    const auto character = static_cast<std::uint64_t>(from.bytesPerChar);
    const std::uint64_t row = shiftDown ? 1 : kCharsPerRow * character;
    ExtractionPlace to = from;
    switch (keyCode) {
        case tk::kKeyUp:
            to.offset = Back(from.offset, row);
            break;
        case tk::kKeyDown:
            to.offset = Forward(from.offset, row, fileSize);
            break;
        case tk::kKeyLeft:
            to.offset = Back(from.offset, character);
            break;
        case tk::kKeyRight:
            to.offset = Forward(from.offset, character, fileSize);
            break;
        case tk::kKeyPgUp:
            to.offset = Back(from.offset, kCharsPerWindow * character);
            break;
        case tk::kKeyPgDn:
            to.offset = Forward(from.offset, kCharsPerWindow * character, fileSize);
            break;
        case tk::kKeyCtrlPgUp:
            to.offset = 0;
            break;
        case tk::kKeyCtrlPgDn:
            // The file's last character becomes the window's first; a file shorter than one
            // character is shown from its start.
            to.offset = Back(fileSize, character);
            break;
        case tk::kKeyGrayPlus:
            to.bytesPerChar =
                from.bytesPerChar == kMaxCharHeight ? kWideCell : from.bytesPerChar + 1;
            break;
        case tk::kKeyGrayMinus:
            to.bytesPerChar =
                from.bytesPerChar == kWideCell ? kMaxCharHeight : from.bytesPerChar - 1;
            break;
        default:
            return std::nullopt;
    }
    return ClampedPlace(to, fileSize);
}

}  // namespace korvelin
