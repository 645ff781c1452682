// Where the editor's screen puts its panels, headers and lines on the 80 x 25 screen, for the
// tests that read or click its cells.
#pragma once

namespace testsupport::screen_map {

inline constexpr int kSourceHeaderRow = 3;  // the font's name, height and mark
inline constexpr int kFooterRow = 22;       // the panels' footers: codes and block
inline constexpr int kStatusRow = 24;

// The character table: code c at column kTableFirstCharColumn + 2 * (c % 16) of row
// kTableTop + c / 16, each behind a separator cell from kTableLeft on.
inline constexpr int kTableTop = 5;
inline constexpr int kTableLeft = 1;
inline constexpr int kTableFirstCharColumn = 2;

// The glyph editor: pixel (x, y) in the two cells from column kEditorLeft + 2 * x of row
// kEditorTop + y.
inline constexpr int kEditorTop = 5;
inline constexpr int kEditorLeft = 37;

// The sample text: 21 x 16 cells from (kSampleLeft, kSampleTop).
inline constexpr int kSampleTop = 5;
inline constexpr int kSampleLeft = 57;
inline constexpr int kSampleColumns = 21;
inline constexpr int kSampleRows = 16;

}  // namespace testsupport::screen_map
