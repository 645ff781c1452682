// The title banner on the editor's top three rows.
#include <gtest/gtest.h>

#include <string>

#include "support/drive_session.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

constexpr int kWidth = 80;

std::string Repeated(std::uint8_t byte) {
    return std::string(kWidth, static_cast<char>(byte));
}

// Half blocks from the interface font edge the band; the name starts one column in from the left
// edge and the version ends one column before the right edge.
TEST(TitleBanner, NamesTheProgramAndItsVersionBetweenTwoEdges) {
    const testsupport::TempDir dir;
    const testsupport::DriveResult result = testsupport::RunDrive(dir, "");
    ASSERT_EQ(result.exitCode, 0) << result.standardError;

    EXPECT_EQ(result.Text(0, 0, kWidth), Repeated(220));
    EXPECT_EQ(result.Attrs(0, 0, kWidth), Repeated(0x0D));
    EXPECT_EQ(result.Text(2, 0, kWidth), Repeated(223));
    EXPECT_EQ(result.Attrs(2, 0, kWidth), Repeated(0x1D));

    const std::string row = result.Text(1, 0, kWidth);
    EXPECT_EQ(result.Attrs(1, 0, kWidth), Repeated(0x3F));
    EXPECT_EQ(row.substr(0, 11), " KORVELIN, ");
    const std::size_t version = row.find("Version 1.0 (");
    ASSERT_NE(version, std::string::npos) << row;
    EXPECT_EQ(row.substr(78), ") ");
    EXPECT_EQ(row.find(')', version), 78u) << row;
    // The two texts stand apart, with blanks between them.
    EXPECT_EQ(row[version - 1], ' ');
    EXPECT_EQ(row[version - 2], ' ');
}

}  // namespace
}  // namespace korvelin
