// Saving over a file that another program changed while the editor ran, through korvelin-drive
// (the script's Run step is that other program): F2 to the font's own file, Shift-F2, the sample
// save and the export ask first, and the other program's file stays unless the user agrees; a
// file that vanished is written anew without a question.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>

#include "file_commands_fixture.h"
#include "platform/pc/cp866.h"
#include "support/drive_session.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

using namespace cp866::literals;
using filetest::MarkedModified;
using filetest::ScreenShows;
using filetest::WithFirstPixelSet;
using testsupport::DistinctFont;
using testsupport::DriveResult;
using testsupport::RunDrive;
using testsupport::TempDir;

const std::string kChanged("изменён другой программой."_866);
const std::string kOverwrite("существует. Пеpеписать его ?"_866);

// The other program's version of a file: rewritten in place, same size, same inode, one byte
// changed (in a font, a row of glyph 65).
std::string Changed(std::string contents) {
    const std::size_t at = std::min<std::size_t>(65 * 16, contents.size() / 2);
    contents[at] = static_cast<char>(contents[at] ^ 0xFF);
    return contents;
}

// A file written anew has the lower-case host form of its DOS name.
std::string HostNameLeft(const TempDir& dir, std::string name) {
    if (!std::filesystem::exists(dir.Path() / name)) {
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
    return name;
}

struct ChangeCase {
    std::string name;
    std::string file;  // the file the save writes, as on disk
    std::string keys;  // CHANGE stands for the other program's rewrite, GONE for its removal
    bool asks;         // the changed-file question is on screen at the end
    std::string left;  // what the file holds at the end: "edit", "changed", "old" or "none"
};

std::ostream& operator<<(std::ostream& out, const ChangeCase& c) {
    return out << c.name << ": " << c.keys;
}

class ChangedFileTest : public testing::TestWithParam<ChangeCase> {};

// FONT.FNT (16 lines) is loaded from the command line, and edited ("Tab Space"); OTHER.SMP and
// OUT.INC exist beside it. The other program's change comes where the keys say.
TEST_P(ChangedFileTest, AsksBeforeOverwritingAnotherProgramsChange) {
    const ChangeCase& c = GetParam();
    TempDir dir;
    const std::string font = DistinctFont(16);
    const std::string old =
        c.file == "FONT.FNT" ? font : std::string(c.file == "OUT.INC" ? 5000 : 336, 'o');
    dir.WriteFile("FONT.FNT", font);
    if (c.file != "FONT.FNT") {
        dir.WriteFile(c.file, old);
    }
    dir.WriteFile("changed.bin", Changed(old));
    std::string keys = c.keys;
    const auto replace = [&keys](const std::string& word, const std::string& with) {
        for (std::size_t at = keys.find(word); at != std::string::npos; at = keys.find(word)) {
            keys.replace(at, word.size(), with);
        }
    };
    replace("CHANGE", "Run \"cp changed.bin " + c.file + "\"");
    replace("GONE", "Run \"rm " + c.file + "\"");
    const DriveResult result = RunDrive(dir, "Tab Space " + keys, {"font.fnt"});
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_EQ(ScreenShows(result, kChanged), c.asks);
    const std::string left = dir.ReadFile(HostNameLeft(dir, c.file));
    if (c.left == "edit") {
        EXPECT_TRUE(c.file == "FONT.FNT" ? left == WithFirstPixelSet(font)
                                         : left != old && left != Changed(old));
    } else if (c.left == "changed") {
        EXPECT_TRUE(left == Changed(old));
    } else {
        EXPECT_TRUE(left == old);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Saves, ChangedFileTest,
    testing::Values(
        ChangeCase{"F2OnAChangedFileAsks", "FONT.FNT", "CHANGE F2", true, "changed"},
        ChangeCase{"YesOverwritesTheChange", "FONT.FNT", "CHANGE F2 Enter", false, "edit"},
        ChangeCase{"NoKeepsTheChange", "FONT.FNT", "CHANGE F2 Tab Enter", false, "changed"},
        ChangeCase{"AVanishedFileIsWrittenAnew", "FONT.FNT", "GONE F2", false, "edit"},
        ChangeCase{"AnUnchangedFileIsWrittenAtOnce", "FONT.FNT", "F2", false, "edit"},
        // The save takes the new file's identity: the next F2 asks only after the next change.
        ChangeCase{"ASaveSeesItsOwnFile", "FONT.FNT", "F2 Space F2", false, "old"},
        ChangeCase{"AChangeAfterASaveAsks", "FONT.FNT", "F2 CHANGE Space F2", true, "changed"},
        // The change comes while the overwrite question is open.
        ChangeCase{"TheSampleSave", "OTHER.SMP", R"(Ctrl+F2 "other.smp" Enter CHANGE Enter)", true,
                   "changed"},
        ChangeCase{"TheExport", "OUT.INC", R"(F7 Tab Down Enter "out.inc" Enter CHANGE Enter)",
                   true, "changed"},
        ChangeCase{"TheExportAnswered", "OUT.INC",
                   R"(F7 Tab Down Enter "out.inc" Enter CHANGE Enter Enter)", false, "edit"}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace korvelin
