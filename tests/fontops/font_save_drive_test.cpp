// F2, Shift-F2 and the save question's " Да " through korvelin-drive: which file is written,
// when the save dialog and the overwrite question come, and that a save that fails says so,
// changes nothing on disk and keeps the font marked as unsaved.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "file_commands_fixture.h"
#include "platform/pc/cp866.h"
#include "support/drive_session.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

using namespace cp866::literals;
using filetest::EditedBuiltInFont;
using filetest::FailIo;
using filetest::FolderEntries;
using filetest::MarkedModified;
using filetest::ScreenShows;
using filetest::SourceHeaderName;
using filetest::WithFirstPixelSet;
using testsupport::DistinctFont;
using testsupport::DriveResult;
using testsupport::RunDrive;
using testsupport::TempDir;

const std::string kSaveTitle("СОХPАНЕНИЕ ФОНТА"_866);
const std::string kOverwriteQuestion("существует. Пеpеписать его ?"_866);
const std::string kSaveQuestion("Текущий фонт возможно был"_866);
const std::string kNotWritten("не записан."_866);

bool ProgramEnded(const DriveResult& result) {
    return result.Text(0, 0, 10) == " KORVELIN ";
}

// A loaded font is written back at once: no dialog, no question, 256 bytes a line.
TEST(SaveTest, F2WritesALoadedFontToItsOwnFile) {
    TempDir dir;
    const std::string font = DistinctFont(10);
    dir.WriteFile("F10.FNT", font);
    const DriveResult result = RunDrive(dir, "Tab Space F2", {"f10.fnt"});
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_TRUE(dir.ReadFile("F10.FNT") == WithFirstPixelSet(font));
    EXPECT_EQ(dir.ReadFile("F10.FNT").size(), 2560u);
    EXPECT_FALSE(ScreenShows(result, kSaveTitle));
    EXPECT_FALSE(ScreenShows(result, kOverwriteQuestion));
    EXPECT_FALSE(MarkedModified(result));
    EXPECT_EQ(SourceHeaderName(result), "F10.FNT");
    EXPECT_EQ(FolderEntries(dir), std::vector<std::string>{"F10.FNT"});
}

struct SaveCase {
    std::string name;
    std::string keys;
    bool namedFont;      // FONT.FNT on the command line, else the adapter's font
    bool asks;           // the overwrite question is on screen at the end
    std::string header;  // the source header's name at the end
    bool modified;
    // Every file in the folder at the end and what it holds; "edit" stands for the working font
    // with the edit, "font" and "other" for FONT.FNT and OTHER.FNT as they were.
    std::vector<std::pair<std::string, std::string>> files;
};

std::ostream& operator<<(std::ostream& out, const SaveCase& c) {
    return out << c.name << ": " << c.keys;
}

class SaveDialogTest : public testing::TestWithParam<SaveCase> {};

// OTHER.FNT exists beside the font. In the overwrite question " Да " has the focus, Tab and Right
// move to " Нет ", Left back.
TEST_P(SaveDialogTest, AsksForANameAndBeforeOverwritingAnotherFile) {
    const SaveCase& c = GetParam();
    TempDir dir;
    const std::string font = DistinctFont(16);
    const std::string other = DistinctFont(8);
    std::vector<std::string> arguments;
    if (c.namedFont) {
        dir.WriteFile("FONT.FNT", font);
        arguments = {"font.fnt"};
    }
    dir.WriteFile("OTHER.FNT", other);
    const DriveResult result = RunDrive(dir, "Tab Space " + c.keys, arguments);
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_EQ(ScreenShows(result, kOverwriteQuestion), c.asks);
    EXPECT_FALSE(ScreenShows(result, kNotWritten));
    EXPECT_EQ(SourceHeaderName(result), c.header);
    EXPECT_EQ(MarkedModified(result), c.modified);
    const std::string edit = c.namedFont ? WithFirstPixelSet(font) : EditedBuiltInFont();
    std::vector<std::string> names;
    for (const auto& [name, contents] : c.files) {
        SCOPED_TRACE(name);
        names.push_back(name);
        const std::string expected = contents == "edit" ? edit : contents == "font" ? font : other;
        EXPECT_TRUE(dir.ReadFile(name) == expected) << "holds something else than " << contents;
    }
    EXPECT_EQ(FolderEntries(dir), names);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SaveDialogTest,
    testing::Values(SaveCase{"F2OnTheAdaptersFontOpensTheDialog",
                             "F2",
                             false,
                             false,
                             "BIOS",
                             true,
                             {{"OTHER.FNT", "other"}}},
                    SaveCase{"F2WithANewName",
                             R"(F2 "new" Enter)",
                             false,
                             false,
                             "NEW.FNT",
                             false,
                             {{"OTHER.FNT", "other"}, {"new.fnt", "edit"}}},
                    SaveCase{"F2WithAnExistingNameAsks",
                             R"(F2 "other.fnt" Enter)",
                             false,
                             true,
                             "BIOS",
                             true,
                             {{"OTHER.FNT", "other"}}},
                    SaveCase{"NoWritesNothing",
                             R"(F2 "other.fnt" Enter Tab Enter)",
                             false,
                             false,
                             "BIOS",
                             true,
                             {{"OTHER.FNT", "other"}}},
                    SaveCase{"RightSpacePicksNoAndKeepsTheFile",
                             R"(F2 "other.fnt" Enter Right Space)",
                             false,
                             false,
                             "BIOS",
                             true,
                             {{"OTHER.FNT", "other"}}},
                    SaveCase{"RightLeftSpacePicksYes",
                             R"(F2 "other.fnt" Enter Right Left Space)",
                             false,
                             false,
                             "OTHER.FNT",
                             false,
                             {{"OTHER.FNT", "edit"}}},
                    SaveCase{"YesOverwrites",
                             R"(F2 "other.fnt" Enter Enter)",
                             false,
                             false,
                             "OTHER.FNT",
                             false,
                             {{"OTHER.FNT", "edit"}}},
                    SaveCase{"ShiftF2WithANewName",
                             R"(Shift+F2 "copy" Enter)",
                             true,
                             false,
                             "COPY.FNT",
                             false,
                             {{"FONT.FNT", "font"}, {"OTHER.FNT", "other"}, {"copy.fnt", "edit"}}},
                    SaveCase{"ShiftF2CancelledKeepsTheName",
                             "Shift+F2 Esc",
                             true,
                             false,
                             "FONT.FNT",
                             true,
                             {{"FONT.FNT", "font"}, {"OTHER.FNT", "other"}}},
                    SaveCase{"ShiftF2NoKeepsTheName",
                             R"(Shift+F2 "other.fnt" Enter Tab Enter)",
                             true,
                             false,
                             "FONT.FNT",
                             true,
                             {{"FONT.FNT", "font"}, {"OTHER.FNT", "other"}}},
                    // Loaded again through the dialog (" Нет " drops the first edit), the font's
                    // name is the full path that the dialog gives for the same name.
                    SaveCase{"ShiftF2WithTheFontsOwnNameAsks",
                             R"(F3 "font.fnt" Enter Tab Enter Space Shift+F2 "font.fnt" Enter)",
                             true,
                             true,
                             "FONT.FNT",
                             true,
                             {{"FONT.FNT", "font"}, {"OTHER.FNT", "other"}}}),
    [](const testing::TestParamInfo<SaveCase>& info) { return info.param.name; });

// The F2 dialog is the font's save dialog, titled in upper case.
TEST(SaveTest, TheSaveDialogIsTitledForTheFont) {
    TempDir dir;
    const DriveResult result = RunDrive(dir, "Tab Space F2");
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_TRUE(ScreenShows(result, kSaveTitle));
}

struct FailureCase {
    std::string name;
    std::vector<std::string> rules;  // --fail-io
    bool readOnly;                   // FONT.FNT without write permission
};

std::ostream& operator<<(std::ostream& out, const FailureCase& c) {
    return out << c.name;
}

class SaveFailureTest : public testing::TestWithParam<FailureCase> {};

// F2 on FONT.FNT fails: the box says so, the file and the folder are as they were, the font
// keeps its mark, and Alt-X still asks about it.
TEST_P(SaveFailureTest, IsReportedAndLosesNothing) {
    const FailureCase& c = GetParam();
    TempDir dir;
    const std::string font = DistinctFont(16);
    dir.WriteFile("FONT.FNT", font);
    if (c.readOnly) {
        filetest::MakeReadOnly(dir, "FONT.FNT");
    }
    for (const std::string after : {"", " Esc Alt+X"}) {
        SCOPED_TRACE("F2" + after);
        const DriveResult result =
            RunDrive(dir, "Tab Space F2" + after, {"font.fnt"}, FailIo(c.rules));
        ASSERT_EQ(result.exitCode, 0) << result.standardError;
        EXPECT_TRUE(dir.ReadFile("FONT.FNT") == font);
        EXPECT_EQ(FolderEntries(dir), std::vector<std::string>{"FONT.FNT"});
        EXPECT_FALSE(ProgramEnded(result));
        EXPECT_TRUE(MarkedModified(result));
        EXPECT_EQ(SourceHeaderName(result), "FONT.FNT");
        if (after.empty()) {
            EXPECT_TRUE(ScreenShows(result, "Файл FONT.FNT"_866));
            EXPECT_TRUE(ScreenShows(result, kNotWritten));
        } else {
            EXPECT_FALSE(ScreenShows(result, kNotWritten));
            EXPECT_TRUE(ScreenShows(result, kSaveQuestion));
        }
    }
}

// A directory that takes no new file: the new file beside the old one cannot be created.
INSTANTIATE_TEST_SUITE_P(
    Failures, SaveFailureTest,
    testing::Values(FailureCase{"ReadOnlyTarget", {}, true},
                    FailureCase{"WriteFailsPartWay", {"write:after=100"}, false},
                    FailureCase{"FullDirectory", {"create"}, false},
                    FailureCase{"ReplaceFails", {"replace"}, false}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// A read-only file is not asked about: it cannot be overwritten, and its save says so.
TEST(SaveTest, AReadOnlyOtherFileIsNotAskedAboutAndNotWritten) {
    TempDir dir;
    const std::string font = DistinctFont(16);
    dir.WriteFile("FONT.FNT", font);
    dir.WriteFile("RO.FNT", "x");
    filetest::MakeReadOnly(dir, "RO.FNT");
    const DriveResult result = RunDrive(dir, R"(Tab Space Shift+F2 "ro.fnt" Enter)", {"font.fnt"});
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_FALSE(ScreenShows(result, kOverwriteQuestion));
    EXPECT_TRUE(ScreenShows(result, "Файл C:\\RO.FNT"_866));
    EXPECT_TRUE(ScreenShows(result, kNotWritten));
    EXPECT_EQ(dir.ReadFile("RO.FNT"), "x");
    EXPECT_EQ(SourceHeaderName(result), "FONT.FNT");
    EXPECT_TRUE(MarkedModified(result));
}

// " Да " in the save question saves through the save dialog when the font has no file yet, and
// the program ends only when the font was written.
TEST(SaveTest, TheSaveQuestionsYesSavesOrKeepsTheProgramRunning) {
    TempDir dir;
    const DriveResult saved = RunDrive(dir, R"(Tab Space Alt+X Enter "new" Enter)");
    ASSERT_EQ(saved.exitCode, 0) << saved.standardError;
    EXPECT_TRUE(ProgramEnded(saved));
    EXPECT_TRUE(dir.ReadFile("new.fnt") == EditedBuiltInFont());

    // Esc closes the "не записан." box; the program goes on with the font still marked.
    TempDir failedDir;
    const DriveResult failed = RunDrive(failedDir, R"(Tab Space Alt+X Enter "new" Enter Esc)", {},
                                        FailIo({"write:after=0"}));
    ASSERT_EQ(failed.exitCode, 0) << failed.standardError;
    EXPECT_FALSE(ProgramEnded(failed));
    EXPECT_FALSE(ScreenShows(failed, kSaveQuestion));
    EXPECT_TRUE(MarkedModified(failed));
    EXPECT_EQ(FolderEntries(failedDir), std::vector<std::string>{});
}

// A command-line name longer than the dialog's 79 characters is kept whole: F2 writes the very
// file that was loaded.
TEST(SaveTest, F2WritesALongCommandLineNameWhole) {
    TempDir dir;
    std::string path;
    for (const char letter : std::string("abcdefghi")) {
        path += std::string(8, letter) + "/";
    }
    path += "font.fnt";
    ASSERT_GT(path.size(), 79u);
    const std::string font = DistinctFont(14);
    dir.WriteFile(path, font);
    const DriveResult result = RunDrive(dir, "Tab Space F2", {path});
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_FALSE(ScreenShows(result, kNotWritten));
    EXPECT_FALSE(MarkedModified(result));
    EXPECT_EQ(SourceHeaderName(result), "FONT.FNT");
    EXPECT_TRUE(dir.ReadFile(path) == WithFirstPixelSet(font));
}

}  // namespace
}  // namespace korvelin
