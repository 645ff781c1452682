// Leaving the editor: Alt-X and Esc from every panel, the save question, and the screen left
// behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "platform/pc/cp866.h"
#include "support/drive_session.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

using namespace cp866::literals;
using testsupport::DistinctFont;
using testsupport::DriveResult;
using testsupport::RunDrive;
using testsupport::TempDir;

constexpr std::uint8_t kTitleAttribute = 0x70;
constexpr std::uint8_t kLineAttribute = 0x07;
constexpr char kHorizontalLine = '\xC4';

bool ProgramEnded(const DriveResult& result) {
    return result.Text(0, 0, 10) == " KORVELIN " && result.Attr(0, 0) == kTitleAttribute;
}

// Where the save question's first line stands on screen, or -1 when it is not up.
int QuestionRow(const DriveResult& result) {
    const std::string line(" Текущий фонт возможно был"_866);
    for (int row = 0; row < 25; ++row) {
        for (int column = 0; column + static_cast<int>(line.size()) <= 80; ++column) {
            if (result.Text(row, column, static_cast<int>(line.size())) == line) {
                return row;
            }
        }
    }
    return -1;
}

// The built-in font, the two exit lines on a blank screen and the cursor under them.
void ExpectExitScreen(const DriveResult& result) {
    EXPECT_EQ(result.Text(0, 0, 10), " KORVELIN ");
    EXPECT_EQ(result.Attrs(0, 0, 10), std::string(10, static_cast<char>(kTitleAttribute)));
    EXPECT_EQ(result.Text(0, 10, 70), std::string(70, kHorizontalLine));
    EXPECT_EQ(result.Attrs(0, 10, 70), std::string(70, static_cast<char>(kLineAttribute)));
    const std::string versionLine = result.Text(1, 0, 80);
    const std::size_t version = versionLine.find("Version 1.0");
    ASSERT_NE(version, std::string::npos) << versionLine;
    EXPECT_EQ(versionLine.substr(0, version), std::string(version, ' '));
    EXPECT_NE(versionLine.back(), ' ') << "the version line ends in column 79";
    EXPECT_EQ(result.Attrs(1, 0, 80), std::string(80, static_cast<char>(kLineAttribute)));
    for (int row = 2; row < 25; ++row) {
        EXPECT_EQ(result.Text(row, 0, 80), std::string(80, ' ')) << "row " << row;
    }
    EXPECT_EQ(result.state.at("cursor-row"), "2");
    EXPECT_EQ(result.state.at("cursor-column"), "0");
    EXPECT_TRUE(result.bank0 == apptest::BuiltInFontBank()) << "bank 0 keeps the edited font";
}

enum class Outcome { Quits, AsksFirst, KeepsRunning };

struct QuitCase {
    std::string name;
    std::string keys;
    bool namedFont;
    Outcome outcome;
};

std::ostream& operator<<(std::ostream& out, const QuitCase& c) {
    return out << c.name << ": " << c.keys;
}

// Tab leads from the table to the editor and on to the sample text; Space in the editor is the
// edit that marks the font modified. In the question's box the focus starts on " Да "; Tab goes
// to " Нет ", then to "Откат".
const std::vector<QuitCase> kCases = {
    {"AltXInTable", "Alt+X", false, Outcome::Quits},
    {"AltXInEditor", "Tab Alt+X", false, Outcome::Quits},
    {"AltXInSample", "Tab Tab Alt+X", false, Outcome::Quits},
    {"EscInTable", "Esc", true, Outcome::Quits},
    {"EscInEditor", "Tab Esc", true, Outcome::Quits},
    {"EscInSample", "Tab Tab Esc", false, Outcome::Quits},
    {"UnmodifiedAfterMoves", "Tab Right Down Esc", true, Outcome::Quits},
    {"ModifiedFileEsc", "Tab Space Esc", true, Outcome::AsksFirst},
    {"ModifiedFileAltXInSample", "Tab Space Tab Alt+X", true, Outcome::AsksFirst},
    {"ModifiedAdapterFontAsksToo", "Tab Space Alt+X", false, Outcome::AsksFirst},
    {"NoQuitsWithoutSaving", "Tab Space Esc Tab Enter", true, Outcome::Quits},
    {"NoOnTheAdapterFont", "Tab Space Esc Tab Enter", false, Outcome::Quits},
    {"CancelKeepsRunning", "Tab Space Esc Tab Tab Enter", true, Outcome::KeepsRunning},
    {"EscInTheBoxKeepsRunning", "Tab Space Esc Esc", true, Outcome::KeepsRunning},
    // " Да " on a font without a file asks for one in the save dialog.
    {"YesWithoutANameSavesThroughTheDialog", R"(Tab Space Esc Enter "new" Enter)", false,
     Outcome::Quits},
    {"YesWithTheDialogCancelledKeepsRunning", "Tab Space Esc Enter Esc", false,
     Outcome::KeepsRunning},
};

class QuitTest : public testing::TestWithParam<QuitCase> {};

TEST_P(QuitTest, EndsOnlyWhenNoWorkIsLost) {
    const QuitCase& c = GetParam();
    TempDir dir;
    std::vector<std::string> arguments;
    if (c.namedFont) {
        dir.WriteFile("FONT.FNT", DistinctFont(16));
        arguments = {"font.fnt"};
    }
    const DriveResult result = RunDrive(dir, c.keys, arguments);
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    switch (c.outcome) {
        case Outcome::Quits:
            ExpectExitScreen(result);
            break;
        case Outcome::AsksFirst:
            EXPECT_FALSE(ProgramEnded(result));
            EXPECT_NE(QuestionRow(result), -1) << "the save question is not on screen";
            break;
        case Outcome::KeepsRunning:
            EXPECT_FALSE(ProgramEnded(result));
            EXPECT_EQ(QuestionRow(result), -1) << "the save question is still on screen";
            // The mark is column 1 of the source header, which starts in screen column 1.
            EXPECT_EQ(result.Char(3, 2), 15) << "the font is no longer marked modified";
            break;
    }
    if (c.namedFont) {
        EXPECT_TRUE(dir.ReadFile("FONT.FNT") == DistinctFont(16)) << "the font file was written";
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, QuitTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<QuitCase>& info) {
                             return info.param.name;
                         });

// " Да " writes the font to its own file, with no dialog and no further question, and quits.
TEST(SaveQuestionTest, YesSavesTheNamedFontAndQuits) {
    TempDir dir;
    dir.WriteFile("FONT.FNT", DistinctFont(16));
    const DriveResult result = RunDrive(dir, "Tab Space Esc Enter", {"font.fnt"});
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    ExpectExitScreen(result);
    std::string edited = DistinctFont(16);
    edited[0] = '\x80';  // the editor's Space set the top-left pixel of code 0
    EXPECT_TRUE(dir.ReadFile("FONT.FNT") == edited);
}

// Enter in the editor returns to the table; Esc there is the quit path, not a way back.
TEST(EditorEnterTest, GoesBackToTheTable) {
    TempDir dir;
    constexpr std::uint8_t kFocusedBlockChar = 0x37;
    const DriveResult result = RunDrive(dir, "Tab Enter");
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_FALSE(ProgramEnded(result));
    EXPECT_EQ(result.Attr(5, 2), kFocusedBlockChar) << "the table does not have the focus";
}

}  // namespace
}  // namespace korvelin
