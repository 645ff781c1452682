// Where the extraction's window lies in its file, and where each of its keys moves it.
#pragma once

#include <cstdint>
#include <optional>

namespace korvelin {

// The window reads 256 characters of `bytesPerChar` bytes from `offset` on. Once placed it lies
// inside the file (0 <= offset <= file size) and 4 <= bytesPerChar <= 16, or 32: cells of 32
// bytes of which the first 16 are the glyph's rows.
struct ExtractionPlace {
    std::uint64_t offset = 0;
    int bytesPerChar = 0;

    // The rows each character takes from its cell: the font's height.
    int Rows() const;

    friend bool operator==(const ExtractionPlace&, const ExtractionPlace&) = default;
};

// `wanted` brought into the file and into 4..16 bytes per character, or 32 (for anything above
// 16).
ExtractionPlace ClampedPlace(ExtractionPlace wanted, std::uint64_t fileSize);

// Where a key moves the window from `from`: by a byte (Up and Down with a Shift key down), a
// character (Left, Right), a row of the preview's 32 characters (Up, Down), a whole window (PgUp,
// PgDn), to the file's start (Ctrl-PgUp) or to its last character (Ctrl-PgDn); Gray+ and Gray-
// change the bytes per character, Gray+ at 16 on to cells of 32 and Gray- from 32 back to 16. A
// move that would leave the file stops at its start or its end, whatever the file's size. Nothing
// for any other key.
std::optional<ExtractionPlace> PlaceAfterKey(std::uint16_t keyCode, bool shiftDown,
                                             ExtractionPlace from, std::uint64_t fileSize);

}  // namespace korvelin
