// Undo and redo through korvelin-drive: each script is run again after every one of its keys,
// and bank 0, the modified mark and the editor's height are compared with what the earlier keys
// left.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "extraction_fixture.h"
#include "file_commands_fixture.h"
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

constexpr int kNewBank = -1;
const std::string kSaveQuestion("Текущий фонт возможно был"_866);

// One key of a script, or a few tokens that make one change (a whole drag, a dialog run), and
// what the run must show after it: bank 0 as it was after key `bankAsAfter` (0 is the start,
// before the first key) or, for kNewBank, unlike after every key before; the mark; the editor's
// rows.
struct Key {
    std::string keys;
    int bankAsAfter;
    bool marked;
    int editorRows = 16;
};

struct ScriptCase {
    std::string name;
    std::string setup;  // before the start state
    std::vector<Key> script;
};

std::ostream& operator<<(std::ostream& out, const ScriptCase& c) {
    return out << c.name;
}

// The editor on FONT.FNT, 16 lines of distinct glyphs; OTHER.FNT (8 lines) and FONTSDAT.BIN are
// there to be loaded and extracted.
DriveResult RunOnFont(const std::string& keys) {
    const TempDir dir;
    dir.WriteFile("FONT.FNT", DistinctFont(16));
    dir.WriteFile("OTHER.FNT", DistinctFont(8));
    dir.WriteFile("FONTSDAT.BIN", extractiontest::SourceFile(8192));
    return RunDrive(dir, keys, {"FONT.FNT"});
}

const std::string kLoadOther = R"(F3 "other.fnt" Enter Tab Enter)";  // " Нет " to the question
const std::string kTakeExtraction =
    extractiontest::OpenExtraction("FONTSDAT.BIN") + "Enter Tab Space";
const std::string kHeight16To8 = "F4 PgUp Down Down Down Down Enter";
const std::string kWholeBlock = "Ctrl+PgDn +shift Ctrl+PgUp -shift Enter";

const std::vector<ScriptCase> kScripts = {
    {"SingleGlyph",
     "Right Enter",
     {{"Space", kNewBank, true},
      {"Alt+I", kNewBank, true},
      {"Alt+Z", 1, true},
      {"Alt+Z", 0, false},
      {"Alt+Z", 0, false},  // nothing to undo
      {"Alt+Y", 1, true},
      {"Alt+Y", 2, true},
      {"Alt+Y", 2, true}}},  // nothing to redo
    {"WholeBlock",
     kWholeBlock,
     {{"Alt+H", kNewBank, true},
      {"Ctrl+Left", kNewBank, true},
      {"Alt+Backspace", 1, true},
      {"Alt+Backspace", 0, false},
      {"Alt+Y", 1, true},
      {"Alt+Y", 2, true}}},
    {"ANewChangeDropsTheRedoSteps",
     "Right Enter",
     {{"Space", kNewBank, true},
      {"Alt+Z", 0, false},
      {"Alt+I", kNewBank, true},
      {"Alt+Y", 3, true},
      {"Alt+Z", 0, false}}},
    {"AShiftDragIsOneStep",
     "Right Enter",
     {{"+shift Right Right Down Left -shift", kNewBank, true},
      {"+shift Down +rshift Down -rshift Down -shift", kNewBank, true},
      {"Alt+Z", 1, true},
      {"Alt+Z", 0, false},
      {"Alt+Y", 1, true},
      {"Alt+Y", 2, true}}},
    {"HeightChange",
     "Right Enter",
     {{kHeight16To8, kNewBank, true, 8},
      {"Space", kNewBank, true, 8},
      {"Alt+Z", 1, true, 8},
      {"Alt+Z", 0, false, 16},  // rows 8 to 15 back
      {"Alt+Y", 1, true, 8},
      {"Alt+Y", 2, true, 8}}},
    {"PasteAndOverlay",
     "Ctrl+Ins Right",
     {{"Shift+Ins", kNewBank, true},
      {"Alt+= Down Down Enter", kNewBank, true},  // XOR
      {"Alt+Z", 1, true},
      {"Alt+Z", 0, false},
      {"Alt+Y", 1, true}}},
    {"EveryPanel",
     "Right Enter",
     {{"Space", kNewBank, true},
      {"Alt+1 Alt+Z", 0, false},
      {"Alt+3 Alt+Y", 1, true},
      {"Alt+Backspace", 0, false},
      {"Alt+2 Alt+Y", 1, true}}},
    {"NeverInADialog",
     "Right Enter",
     {{"Space", kNewBank, true},
      {"F4 Alt+Z Alt+Backspace Esc", 1, true},
      {"F1 Alt+Z Esc", 1, true},
      {"Alt+= Alt+Z Alt+Backspace Enter", 1, true},  // the empty buffer's message
      {"F3 Alt+Z Esc", 1, true},
      {"Alt+Z", 0, false}}},
    {"TheMarkFollowsTheSavedState",
     "Right Enter",
     {{"Space", kNewBank, true},
      {"F2", 1, false},
      {"Alt+I", kNewBank, true},
      {"Alt+Z", 1, false},
      {"Alt+Z", 0, true},  // the file holds the Space
      {"Alt+Y", 1, false},
      {"Alt+Y", 3, true}}},
    {"ALoadStartsANewHistory",
     "Right Enter",
     {{"Space", kNewBank, true},
      {kLoadOther, kNewBank, false, 8},
      {"Alt+Z", 2, false, 8},
      {"Alt+Y", 2, false, 8},
      {"Space", kNewBank, true, 8},
      {"Alt+Z", 2, false, 8}}},
    {"AnExtractionStartsANewHistory",
     "Right Enter",
     {{"Space", kNewBank, true},
      {kTakeExtraction, kNewBank, true},
      {"Alt+Z", 2, true},
      {"Alt+Y", 2, true}}},
};

class UndoScriptTest : public testing::TestWithParam<ScriptCase> {};

TEST_P(UndoScriptTest, EachKeyLeavesTheExpectedFont) {
    const ScriptCase& c = GetParam();
    std::string keys = c.setup;
    std::vector<std::string> banks;
    const DriveResult start = RunOnFont(keys);
    ASSERT_EQ(start.exitCode, 0) << start.standardError;
    ASSERT_FALSE(filetest::MarkedModified(start));
    banks.push_back(start.bank0);
    for (const Key& key : c.script) {
        keys += " " + key.keys;
        SCOPED_TRACE("after " + keys);
        const DriveResult result = RunOnFont(keys);
        ASSERT_EQ(result.exitCode, 0) << result.standardError;
        if (key.bankAsAfter == kNewBank) {
            for (std::size_t earlier = 0; earlier < banks.size(); ++earlier) {
                EXPECT_NE(result.bank0, banks[earlier]) << "bank 0 as after key " << earlier;
            }
        } else {
            EXPECT_TRUE(result.bank0 == banks[static_cast<std::size_t>(key.bankAsAfter)])
                << "bank 0 is not as after key " << key.bankAsAfter;
        }
        EXPECT_EQ(filetest::MarkedModified(result), key.marked);
        EXPECT_EQ(filetest::EditorRows(result), key.editorRows);
        banks.push_back(result.bank0);
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, UndoScriptTest, testing::ValuesIn(kScripts),
                         [](const testing::TestParamInfo<ScriptCase>& info) {
                             return info.param.name;
                         });

using namespace testsupport::screen_map;
constexpr int kTableFooterLeft = 2;
constexpr int kTableFooterWidth = 31;
constexpr int kEditorFooterLeft = 37;
constexpr int kEditorFooterWidth = 16;

std::string Footers(const DriveResult& result) {
    return result.Text(kFooterRow, kTableFooterLeft, kTableFooterWidth) + "|" +
           result.Text(kFooterRow, kEditorFooterLeft, kEditorFooterWidth);
}

// The table shows the block of the step that came back, so that the editor shows one of its
// glyphs; a height change leaves the table on code 0 either way, as F4 does.
TEST(Undo, TheTableShowsTheBlockOfTheStep) {
    const std::string select = "Right +shift Right Right -shift Enter";
    const std::string edit = select + " Space Alt+1 Down Down";
    const DriveResult selected = RunOnFont(select);
    const DriveResult edited = RunOnFont(select + " Space");
    const DriveResult undone = RunOnFont(edit + " Alt+Z");
    const DriveResult redone = RunOnFont(edit + " Alt+Z Down Alt+Y");
    ASSERT_EQ(undone.exitCode, 0) << undone.standardError;
    // The undone block counts no changed glyphs, as before the edit.
    EXPECT_EQ(Footers(undone), Footers(selected));
    EXPECT_EQ(Footers(redone), Footers(edited));

    const DriveResult resized = RunOnFont("Right Right " + kHeight16To8);
    const DriveResult heightUndone = RunOnFont("Right Right " + kHeight16To8 + " Right Alt+Z");
    EXPECT_EQ(Footers(heightUndone), Footers(resized));
}

// The Alt keys type nothing in the sample text.
TEST(Undo, TheKeysTypeNothingInTheSampleText) {
    const DriveResult before = RunOnFont("Alt+3 \"ab\"");
    const DriveResult after = RunOnFont("Alt+3 \"ab\" Alt+Z Alt+Backspace Alt+Y");
    for (int row = 0; row < 16; ++row) {
        EXPECT_EQ(after.Text(kSampleTop + row, kSampleLeft, 21),
                  before.Text(kSampleTop + row, kSampleLeft, 21))
            << "row " << row;
    }
}

struct LeaveCase {
    std::string name;
    std::vector<std::string> programArguments;
    std::string keys;
    bool asked;
};

std::ostream& operator<<(std::ostream& out, const LeaveCase& c) {
    return out << c.name << ": " << c.keys;
}

class UndoLeaveTest : public testing::TestWithParam<LeaveCase> {};

// Esc asks about the font exactly when it differs from the state last saved or loaded.
TEST_P(UndoLeaveTest, TheSaveQuestionComesOnlyForAFontThatDiffersFromItsFile) {
    const LeaveCase& c = GetParam();
    const TempDir dir;
    dir.WriteFile("FONT.FNT", DistinctFont(16));
    const DriveResult result = RunDrive(dir, c.keys, c.programArguments);
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_EQ(filetest::ScreenShows(result, kSaveQuestion), c.asked);
    EXPECT_EQ(result.Text(0, 0, 10) == " KORVELIN ", !c.asked) << "the program did not end";
}

INSTANTIATE_TEST_SUITE_P(
    Leaving, UndoLeaveTest,
    testing::Values(
        LeaveCase{"AllUndone", {"FONT.FNT"}, "Enter Space Alt+I Alt+Z Alt+Z Esc", false},
        LeaveCase{"OneLeft", {"FONT.FNT"}, "Enter Space Alt+I Alt+Z Esc", true},
        LeaveCase{"Redone", {"FONT.FNT"}, "Enter Space Alt+Z Alt+Y Esc", true},
        LeaveCase{"AdapterFontAllUndone", {}, "Enter Space Alt+Backspace Esc", false},
        LeaveCase{"BackToTheSave", {"FONT.FNT"}, "Enter Space F2 Alt+I Alt+Z Esc", false},
        LeaveCase{"BehindTheSave", {"FONT.FNT"}, "Enter Space F2 Alt+Z Esc", true}),
    [](const testing::TestParamInfo<LeaveCase>& info) { return info.param.name; });

}  // namespace
}  // namespace korvelin
