#include "fontops/title_banner.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace korvelin {

namespace {

constexpr std::string_view kLeftText = "KORVELIN, (C) 2026 the KORVELIN developers";
constexpr std::string_view kRightText = "Version 1.0 (VGA edition)";

// Interface glyphs 220 and 223, the lower and upper half blocks, edge the band above and below.
constexpr std::uint8_t kLowerHalfBlock = 220;
constexpr std::uint8_t kUpperHalfBlock = 223;

// Colours: the upper edge, the lower edge, the text row. All three attributes are bright, so the
// banner comes from the interface font whatever the working font holds.
constexpr std::uint8_t kUpperEdgeColor = 1;
constexpr std::uint8_t kLowerEdgeColor = 2;
constexpr std::uint8_t kTextColor = 3;
constexpr std::array<std::uint8_t, 3> kPalette = {66, 67, 68};

}  // namespace

TitleBanner::TitleBanner(tk::Rect bounds) : View(bounds) {}

void TitleBanner::Draw() {
    const int width = Width();
    tk::DrawBuffer line;
    line.FillCells(0, kLowerHalfBlock, MapColor(kUpperEdgeColor), width);
    WriteLine(0, 0, width, 1, line);

    const std::uint8_t text = MapColor(kTextColor);
    line.FillCells(0, ' ', text, width);
    line.PutText(1, kLeftText, text);
    // The right text ends one column before the edge and wins where the two would meet.
    line.PutText(width - static_cast<int>(kRightText.size()) - 1, kRightText, text);
    WriteLine(0, 1, width, 1, line);

    line.FillCells(0, kUpperHalfBlock, MapColor(kLowerEdgeColor), width);
    WriteLine(0, 2, width, 1, line);
}

tk::Palette TitleBanner::GetPalette() const {
    return kPalette;
}

}  // namespace korvelin
