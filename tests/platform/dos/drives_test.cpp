/*
 * Checks the drives of a DOS instance: which numbers are valid, the current directory kept on them
 * and what Z: reaches, then output conversion and the end of the program. The tests use the
 * instance that the fixture builds over a temporary tree, except one that builds a second instance
 * to give Z: a folder as its root. Drive numbers come in two forms: SelectDrive and CurrentDrive
 * count from zero, so C: is 2 and Z: is 25, while CurrentDirectory counts from one, so the same
 * drives are 3 and 26.
 */
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "dos_fixture.h"
#include "platform/dos/short_names.h"
#include "platform/pc/cp866.h"

namespace {

using dos::Error;
using namespace cp866::literals;

class DrivesTest : public dostest::DosTest {};

TEST_F(DrivesTest, StartsOnCInItsRootWithZAsTheOnlyOtherDrive) {
    EXPECT_EQ(Dos().CurrentDrive(), 2);
    EXPECT_EQ(*Dos().CurrentDirectory(), "C:\\");
    EXPECT_EQ(*Dos().CurrentDirectory(3), "C:\\");
    EXPECT_EQ(*Dos().CurrentDirectory(26), "Z:\\");
    // The refused numbers include the direct neighbours of C: (2 and 4) and of Z: (25 and 27),
    // where an index off by one would show.
    for (const std::uint8_t drive : {1, 2, 4, 25, 27, 200}) {
        EXPECT_EQ(Dos().CurrentDirectory(drive).ErrorCode(), Error::InvalidDrive)
            << static_cast<int>(drive);
    }
}

TEST_F(DrivesTest, SelectsOnlyValidDrives) {
    EXPECT_TRUE(Dos().SelectDrive(25).Ok());
    EXPECT_EQ(Dos().CurrentDrive(), 25);
    // A relative name is expanded on the drive just selected; with C: still current it would give
    // C:\ETC.
    EXPECT_EQ(Dos().ExpandPath("etc"), "Z:\\ETC");
    for (const std::uint8_t drive : {0, 1, 3, 24, 26, 255}) {
        EXPECT_EQ(Dos().SelectDrive(drive).ErrorCode(), Error::InvalidDrive)
            << static_cast<int>(drive);
        // Checked after each refused number, because a failed selection must leave Z: current.
        EXPECT_EQ(Dos().CurrentDrive(), 25);
    }
    EXPECT_TRUE(Dos().SelectDrive(2).Ok());
    EXPECT_EQ(Dos().CurrentDrive(), 2);
}

// The DOS name of the host directory `name` in `parent`, as a listing of `parent` gives it.
std::string DosNameIn(const std::filesystem::path& parent, const std::string& name) {
    // Aliases are assigned to the whole listing in one call, since an entry's short name can
    // depend on its siblings: of two names that differ only in case, one alone can have the plain
    // 8.3 form.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(parent)) {
        names.push_back(entry.path().filename().string());
    }
    for (const dos::NamePair& pair : dos::AssignShortNames(names)) {
        if (pair.hostName == name)
            return pair.dosName;
    }
    return "<missing>";
}

TEST_F(DrivesTest, ZReachesTheHostRoot) {
    temp_.WriteFile("outside.fnt", "outside");
    std::string path = "Z:";
    std::filesystem::path host = "/";
    for (const auto& component : temp_.Path().relative_path()) {
        // The alias is looked up in the host parent, so `host` may move down only after this step.
        // For a tree at /tmp/abc the path grows from Z: to Z:\TMP and then Z:\TMP\ABC.
        path += "\\" + DosNameIn(host, component.string());
        host /= component;
    }
    EXPECT_EQ(ReadDosFile(path + "\\OUTSIDE.FNT"), "outside") << path;
}

// Z: may stand for a folder instead of the host root: nothing above it can be reached, and a
// parameter names a file below it as a Z: path, one outside it as typed.
TEST_F(DrivesTest, ZCanStandForAFolderOfItsOwn) {
    temp_.WriteFile("root/inside.fnt", "inside");
    temp_.WriteFile("outside.fnt", "outside");
    std::ostringstream output;
    // Both arguments are relative to the start directory, which lies beside `root` in the
    // temporary directory.
    dos::Dos rooted(Start(), {"../root/inside.fnt", "../outside.fnt"}, output,
                    temp_.Path() / "root");
    EXPECT_EQ(rooted.Parameters(), (std::vector<std::string>{"Z:\\INSIDE.FNT", "../outside.fnt"}));
    const dos::Result<dos::Handle> handle = rooted.Open("Z:\\INSIDE.FNT", dos::OpenMode::Read);
    ASSERT_TRUE(handle.Ok());
    EXPECT_TRUE(rooted.Close(*handle).Ok());
    // The file does exist one level above the folder, so a `..` that climbed out of Z: would open
    // it.
    EXPECT_FALSE(rooted.Open("Z:\\..\\OUTSIDE.FNT", dos::OpenMode::Read).Ok());
    EXPECT_TRUE(rooted.Create("Z:\\NEW.FNT").Ok());
    EXPECT_TRUE(std::filesystem::exists(temp_.Path() / "root" / "new.fnt"));
}

TEST_F(DrivesTest, EachDriveKeepsItsOwnCurrentDirectory) {
    WriteHostFile("Fonts/Sub/x.fnt", "x");
    WriteHostFile("a.fnt", "a");
    EXPECT_TRUE(Dos().ChangeDirectory("fonts/sub").Ok());
    EXPECT_EQ(*Dos().CurrentDirectory(), "C:\\FONTS\\SUB");
    EXPECT_EQ(Dos().ExpandPath("x.fnt"), "C:\\FONTS\\SUB\\X.FNT");
    EXPECT_EQ(ReadDosFile("x.fnt"), "x");
    EXPECT_EQ(ReadDosFile("..\\..\\a.fnt"), "a");

    // Changing the directory of Z: does not select Z:. The current drive stays 2, and `z:x` is
    // expanded from the directory remembered for Z:. The host needs a /tmp for this.
    EXPECT_TRUE(Dos().ChangeDirectory("Z:\\tmp").Ok());
    EXPECT_EQ(Dos().CurrentDrive(), 2);
    EXPECT_EQ(*Dos().CurrentDirectory(26), "Z:\\TMP");
    EXPECT_EQ(Dos().ExpandPath("z:x"), "Z:\\TMP\\X");

    // A missing name, a file, an invalid drive and a name with a blank: none may disturb the
    // directory set before.
    for (const char* wrong : {"missing", "x.fnt", "D:\\", "a b"}) {
        EXPECT_FALSE(Dos().ChangeDirectory(wrong).Ok()) << wrong;
        EXPECT_EQ(*Dos().CurrentDirectory(), "C:\\FONTS\\SUB") << wrong;
    }
    EXPECT_TRUE(Dos().ChangeDirectory("\\").Ok());
    EXPECT_EQ(*Dos().CurrentDirectory(), "C:\\");
}

TEST_F(DrivesTest, StandardOutputIsUtf8WithTheSameLineEnds) {
    Dos().WriteStandardOutput("\r\n[KORVELIN ERROR] "_866);
    Dos().WriteStandardOutput("Файл не найден.\r\n"_866);
    EXPECT_EQ(output_.str(), "\r\n[KORVELIN ERROR] Файл не найден.\r\n");
}

TEST_F(DrivesTest, TerminateEndsTheProgramWithItsExitCode) {
    Dos().WriteStandardOutput("bye");
    try {
        Dos().Terminate(1);
        // Terminate leaves by throwing ProgramExit, so this line is reached only if it wrongly
        // returns.
        FAIL() << "Terminate returned";
    } catch (const dos::ProgramExit& exit) {
        EXPECT_EQ(exit.code, 1);
    }
    EXPECT_EQ(output_.str(), "bye");
}

}  // namespace
