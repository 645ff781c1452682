#include "fontops/workspace_background.h"

#include <array>
#include <cstdint>

#include "dialogs/frame_glyphs.h"

namespace korvelin {

namespace {

// Colours: 1 the blank ground and the box interiors, 2 the left and top edges, 3 the right and
// bottom ones.
constexpr std::uint8_t kGroundColor = 1;
constexpr std::uint8_t kLitEdgeColor = 2;
constexpr std::uint8_t kShadedEdgeColor = 3;
constexpr std::array<std::uint8_t, 3> kPalette = {61, 62, 63};

// Rows counted from the background's top, which is the workspace's row 2.
constexpr int kBoxTopRow = 2;
constexpr int kBoxSideRows = 16;
constexpr int kBoxBottomRow = kBoxTopRow + kBoxSideRows + 1;
constexpr int kBottomBandRow = kBoxBottomRow + 2;
constexpr std::uint8_t kLowerHalfBlock = 220;

// The three boxes side by side: the table's, the editor's, and the sample's to the right edge.
constexpr std::array<int, 3> kBoxLeft = {0, 35, 55};

// One kind of box row: its left piece, the fill across the inner columns, its right piece.
struct BoxRow {
    int leftEntry;
    std::uint8_t leftColor;
    int fillEntry;
    std::uint8_t fillColor;
    int rightEntry;
    std::uint8_t rightColor;
};

constexpr BoxRow kTops{19, kLitEdgeColor, 20, kLitEdgeColor, 21, kShadedEdgeColor};
constexpr BoxRow kSides{13, kLitEdgeColor, 14, kGroundColor, 15, kShadedEdgeColor};
constexpr BoxRow kBottoms{22, kLitEdgeColor, 23, kShadedEdgeColor, 24, kShadedEdgeColor};

}  // namespace

WorkspaceBackground::WorkspaceBackground(tk::Rect bounds) : View(bounds) {}

void WorkspaceBackground::Draw() {
    const int width = Width();
    tk::DrawBuffer blank;
    blank.FillCells(0, ' ', MapColor(kGroundColor), width);

    const auto boxRow = [&](const BoxRow& kind) {
        tk::DrawBuffer line;
        for (std::size_t box = 0; box < kBoxLeft.size(); ++box) {
            const int left = kBoxLeft[box];
            const int right = box + 1 < kBoxLeft.size() ? kBoxLeft[box + 1] - 1 : width - 1;
            line.FillCells(left + 1, FrameGlyph(kind.fillEntry), MapColor(kind.fillColor),
                           right - left - 1);
            line.FillCells(left, FrameGlyph(kind.leftEntry), MapColor(kind.leftColor), 1);
            line.FillCells(right, FrameGlyph(kind.rightEntry), MapColor(kind.rightColor), 1);
        }
        return line;
    };

    WriteLine(0, 0, width, kBoxTopRow, blank);
    WriteLine(0, kBoxTopRow, width, 1, boxRow(kTops));
    WriteLine(0, kBoxTopRow + 1, width, kBoxSideRows, boxRow(kSides));
    WriteLine(0, kBoxBottomRow, width, 1, boxRow(kBottoms));
    WriteLine(0, kBoxBottomRow + 1, width, 1, blank);
    tk::DrawBuffer band;
    band.FillCells(0, kLowerHalfBlock, MapColor(kGroundColor), width);
    WriteLine(0, kBottomBandRow, width, 1, band);
}

tk::Palette WorkspaceBackground::GetPalette() const {
    return kPalette;
}

}  // namespace korvelin
