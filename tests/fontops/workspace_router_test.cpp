// The workspace's routing: Tab and the focus keys, the panel commands sent on to their panel
// whatever has the focus, F5, and the keys whose operations do nothing yet.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/pc/cp866.h"
#include "support/drive_session.h"
#include "support/screen_map.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

using namespace cp866::literals;
using testsupport::DistinctFont;
using testsupport::DriveResult;
using testsupport::RunDrive;
using testsupport::TempDir;

using namespace testsupport::screen_map;
constexpr int kTableFooterLeft = 2;
constexpr int kTableFooterWidth = 31;

constexpr std::uint8_t kFocusedBlockChar = 0x37;
constexpr std::uint8_t kMarker = 0x1D;

enum class Panel { Table, Editor, Sample };

std::ostream& operator<<(std::ostream& out, Panel panel) {
    return out << (panel == Panel::Table ? "table" : panel == Panel::Editor ? "editor" : "sample");
}

// Each panel shows the focus its own way: the table its block in the focused colour, the editor
// its marker (at the top-left in these runs), the sample text the text cursor.
std::vector<Panel> FocusedPanels(const DriveResult& result) {
    std::vector<Panel> focused;
    for (int code = 0; code < 256; ++code) {
        if (result.Attr(kTableTop + code / 16, kTableFirstCharColumn + 2 * (code % 16)) ==
            kFocusedBlockChar) {
            focused.push_back(Panel::Table);
            break;
        }
    }
    if (result.Attr(kTableTop, kEditorLeft) == kMarker) {
        focused.push_back(Panel::Editor);
    }
    if (result.state.at("cursor-visible") == "yes") {
        focused.push_back(Panel::Sample);
    }
    return focused;
}

std::string TableFooter(const DriveResult& result) {
    return result.Text(kFooterRow, kTableFooterLeft, kTableFooterWidth);
}

struct FocusCase {
    std::string keys;
    Panel focused;
};

std::ostream& operator<<(std::ostream& out, const FocusCase& c) {
    return out << '"' << c.keys << "\" -> " << c.focused;
}

class FocusKeysTest : public testing::TestWithParam<FocusCase> {};

TEST_P(FocusKeysTest, FocusTheirPanel) {
    TempDir dir;
    const DriveResult result = RunDrive(dir, GetParam().keys);
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_EQ(FocusedPanels(result), std::vector<Panel>{GetParam().focused});
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FocusKeysTest,
    testing::Values(FocusCase{"", Panel::Table}, FocusCase{"Tab", Panel::Editor},
                    FocusCase{"Tab Tab", Panel::Sample}, FocusCase{"Tab Tab Tab", Panel::Table},
                    FocusCase{"Enter", Panel::Editor}, FocusCase{"Alt+2", Panel::Editor},
                    FocusCase{"Alt+3", Panel::Sample}, FocusCase{"Alt+3 Alt+1", Panel::Table},
                    FocusCase{"Tab Alt+1", Panel::Table}, FocusCase{"Alt+2 Alt+3", Panel::Sample},
                    FocusCase{"Alt+3 Alt+2", Panel::Editor}, FocusCase{"Alt+1", Panel::Table}));

// Tab never reaches the sample text, where its character code would insert an empty row above
// the typed one.
TEST(WorkspaceRouterTest, TabIsTakenBeforeThePanels) {
    TempDir dir;
    const DriveResult result = RunDrive(dir, R"(Tab Tab "a" Tab Tab Tab)");
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_EQ(FocusedPanels(result), std::vector<Panel>{Panel::Sample});
    EXPECT_EQ(result.Char(kTableTop, kSampleLeft), 'a');
}

struct ForwardCase {
    std::string keys;
    std::string footerCode;
    Panel focused;
};

std::ostream& operator<<(std::ostream& out, const ForwardCase& c) {
    return out << '"' << c.keys << '"';
}

class ForwardedToTableTest : public testing::TestWithParam<ForwardCase> {};

// Gray+ and Gray- move the table's character from every panel; the focus stays where it was.
TEST_P(ForwardedToTableTest, MovesTheTablesCharacter) {
    TempDir dir;
    const DriveResult result = RunDrive(dir, GetParam().keys);
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    const std::string footer = TableFooter(result);
    EXPECT_EQ(footer.substr(footer.size() - GetParam().footerCode.size()), GetParam().footerCode)
        << footer;
    EXPECT_EQ(FocusedPanels(result), std::vector<Panel>{GetParam().focused});
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ForwardedToTableTest,
    testing::Values(ForwardCase{"Gray+", "#1 [01h]", Panel::Table},
                    ForwardCase{"Tab Gray+ Gray+", "#2 [02h]", Panel::Editor},
                    ForwardCase{"Tab Gray-", "#255 [FFh]", Panel::Editor},
                    ForwardCase{"Tab Tab Gray+ Gray+ Gray+", "#3 [03h]", Panel::Sample},
                    ForwardCase{"Tab Tab Gray-", "#255 [FFh]", Panel::Sample}));

constexpr std::uint8_t kHollowBox = 186;  // what each table cell shows while glyphs are hidden
constexpr std::uint8_t kBankSelect = 0x08;

// F5 puts the hollow box into every character cell of the table from the interface bank and
// takes it away again; bank 0 holds the working font all the while.
TEST(WorkspaceRouterTest, F5HidesAndShowsTheGlyphs) {
    TempDir dir;
    dir.WriteFile("FONT.FNT", DistinctFont(16));
    for (const int presses : {1, 2}) {
        SCOPED_TRACE(presses == 1 ? "F5" : "F5 F5");
        const DriveResult result = RunDrive(dir, presses == 1 ? "F5" : "F5 F5", {"font.fnt"});
        ASSERT_EQ(result.exitCode, 0) << result.standardError;
        for (int code = 0; code < 256; ++code) {
            const int row = kTableTop + code / 16;
            const int column = kTableFirstCharColumn + 2 * (code % 16);
            const std::uint8_t attribute = result.Attr(row, column);
            if (presses == 1) {
                ASSERT_EQ(result.Char(row, column), kHollowBox) << "code " << code;
                ASSERT_NE(attribute & kBankSelect, 0) << "code " << code;
            } else {
                ASSERT_EQ(result.Char(row, column), code);
                ASSERT_EQ(attribute & kBankSelect, 0) << "code " << code;
            }
        }
        for (int code = 0; code < 256; ++code) {
            ASSERT_EQ(result.Glyph(result.bank0, code, 16), DistinctFont(16).substr(code * 16, 16))
                << "code " << code;
        }
    }
}

// The modified mark stands in column 1 of the source header, which starts in screen column 1.
constexpr int kModifiedMarkColumn = 2;
constexpr std::uint8_t kModifiedMark = 15;

// F2 writes a loaded font back to its file at once and takes the modified mark away; on the
// adapter's font, which has no file yet, it writes nothing until the save dialog names one.
TEST(WorkspaceRouterTest, F2SavesANamedFont) {
    TempDir dir;
    dir.WriteFile("FONT.FNT", DistinctFont(16));
    const DriveResult result = RunDrive(dir, "Tab Space F2", {"font.fnt"});
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    std::string edited = DistinctFont(16);
    edited[0] = '\x80';
    EXPECT_TRUE(dir.ReadFile("FONT.FNT") == edited);
    EXPECT_NE(result.Char(kSourceHeaderRow, kModifiedMarkColumn), kModifiedMark);

    const DriveResult adapter = RunDrive(dir, "Tab Space F2");
    ASSERT_EQ(adapter.exitCode, 0) << adapter.standardError;
    EXPECT_EQ(adapter.Char(kSourceHeaderRow, kModifiedMarkColumn), kModifiedMark);
    EXPECT_TRUE(dir.ReadFile("FONT.FNT") == edited);
}

}  // namespace
}  // namespace korvelin
