// The workspace's background: the three boxes around the panels and the ground between them, as
// far as the views in front leave them to be seen.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "support/drive_session.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

using testsupport::DriveResult;
using testsupport::RunDrive;
using testsupport::TempDir;

constexpr std::uint8_t kGround = 0xAE;
constexpr std::uint8_t kEdge = 0x1B;

struct CellCase {
    int row;
    int column;
    std::uint8_t character;
    std::uint8_t attribute;
};

std::ostream& operator<<(std::ostream& out, const CellCase& c) {
    return out << "row " << c.row << " column " << c.column;
}

// The boxes span columns 0-34, 35-54 and 55-79 and screen rows 4 to 21; row 3 and row 22 hold the
// headers and footers, whose gaps show the ground; row 23 is the lower half block.
const std::vector<CellCase> kCells = {
    // tops: left piece, fill, right piece
    {4, 0, 0xD4, kEdge},
    {4, 1, 0xD7, kEdge},
    {4, 33, 0xD7, kEdge},
    {4, 34, 0xD5, kEdge},
    {4, 35, 0xD4, kEdge},
    {4, 54, 0xD5, kEdge},
    {4, 55, 0xD4, kEdge},
    {4, 78, 0xD7, kEdge},
    {4, 79, 0xD5, kEdge},
    // sides, and the box interior beside the editor and the sample text
    {5, 0, 0xC0, kEdge},
    {20, 34, 0xC1, kEdge},
    {5, 35, 0xC0, kEdge},
    {12, 36, ' ', kGround},
    {12, 53, ' ', kGround},
    {20, 54, 0xC1, kEdge},
    {5, 55, 0xC0, kEdge},
    {12, 56, ' ', kGround},
    {12, 78, ' ', kGround},
    {20, 79, 0xC1, kEdge},
    // bottoms
    {21, 0, 0xD2, kEdge},
    {21, 17, 0xD6, kEdge},
    {21, 34, 0xD3, kEdge},
    {21, 35, 0xD2, kEdge},
    {21, 54, 0xD3, kEdge},
    {21, 55, 0xD2, kEdge},
    {21, 79, 0xD3, kEdge},
    // the ground in the gaps of the header and footer rows, and the band under the footers
    {3, 0, ' ', kGround},
    {3, 34, ' ', kGround},
    {3, 35, ' ', kGround},
    {3, 54, ' ', kGround},
    {3, 55, ' ', kGround},
    {3, 79, ' ', kGround},
    {22, 0, ' ', kGround},
    {22, 34, ' ', kGround},
    {22, 79, ' ', kGround},
    {23, 0, 220, kGround},
    {23, 79, 220, kGround},
};

TEST(WorkspaceBackgroundTest, BoxesFrameThePanels) {
    TempDir dir;
    const DriveResult result = RunDrive(dir, "");
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    for (const CellCase& c : kCells) {
        SCOPED_TRACE(testing::PrintToString(c));
        EXPECT_EQ(result.Char(c.row, c.column), c.character);
        EXPECT_EQ(result.Attr(c.row, c.column), c.attribute);
    }
}

}  // namespace
}  // namespace korvelin
