/*
 * Copies the rows on screen out of text memory, as UTF-8 lines or raw bytes.
 */
#include "platform/headless/screen_dump.h"

#include <algorithm>

#include "platform/pc/cp866.h"

namespace headless {

namespace {

// The clamp limits both dumps to kMaxTextRows, whatever row count the controller gives.
int RowsOnScreen(const pc::VgaAdapter& vga) {
    return std::clamp(vga.crtc.Rows(), 0, pc::kMaxTextRows);
}

}  // namespace

std::string ScreenText(const pc::VgaAdapter& vga) {
    std::string out;
    std::string row;
    for (int r = 0; r < RowsOnScreen(vga); ++r) {
        row.clear();
        for (int c = 0; c < pc::kTextColumns; ++c) {
            row += static_cast<char>(vga.text.At(r, c).character);
        }
        // The line break is added after the conversion, which would turn code 10 into a graphic
        // character.
        out += cp866::ToUtf8Screen(row);
        out += '\n';
    }
    return out;
}

std::string CellBytes(const pc::VgaAdapter& vga) {
    const auto bytes =
        vga.text.Bytes().first(static_cast<std::size_t>(RowsOnScreen(vga)) * pc::kTextColumns * 2);
    return {bytes.begin(), bytes.end()};
}

}  // namespace headless
