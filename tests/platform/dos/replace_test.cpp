/*
 * Exercises the replacement of whole files through DOS names, against real files in the start
 * directory of the fixture. The tests prepare host files where they need them, call ReplaceFile
 * and then look at the host side: contents, permissions, links and the directory listing. Where
 * the listing is compared, it is compared as a whole, so a temporary file left behind fails the
 * test even when the contents are right.
 */
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "dos_fixture.h"
#include "platform/dos/fault.h"

namespace {

using dostest::Bytes;

class ReplaceTest : public dostest::DosTest {
  protected:
    // Every name in the start directory, so that a test sees a left-over temporary file.
    std::vector<std::string> HostNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Start())) {
            names.push_back(entry.path().filename().string());
        }
        // directory_iterator gives no fixed order, so the names are sorted to allow comparison
        // with a literal list.
        std::sort(names.begin(), names.end());
        return names;
    }

    static unsigned Permissions(const std::filesystem::path& path) {
        struct stat status {};
        stat(path.c_str(), &status);
        return status.st_mode & 07777;
    }
};

TEST_F(ReplaceTest, PutsEveryNewByteInPlaceAndKeepsThePermissions) {
    const std::filesystem::path font = WriteHostFile("My-Font.fnt", "old");
    // chmod sets the mode exactly, whereas the mode a file gets at creation depends on the umask.
    chmod(font.c_str(), 0640);
    dos::SearchRecord record;
    // The DOS name comes from a search, so the replacement has to find its way back to the
    // mixed-case host name instead of making my-font.fnt beside it.
    ASSERT_TRUE(Dos().FindFirst("*.FNT", 0, record).Ok());
    EXPECT_TRUE(Dos().ReplaceFile(record.name, Bytes("new contents")).Ok());
    EXPECT_EQ(ReadHostFile("My-Font.fnt"), "new contents");
    EXPECT_EQ(Permissions(font), 0640u);
    EXPECT_EQ(HostNames(), std::vector<std::string>{"My-Font.fnt"});
}

TEST_F(ReplaceTest, MakesAMissingFileUnderItsLowerCaseName) {
    EXPECT_TRUE(Dos().ReplaceFile("C:\\NEW.SMP", Bytes("sample")).Ok());
    EXPECT_EQ(ReadHostFile("new.smp"), "sample");
    EXPECT_TRUE(Dos().ReplaceFile("EMPTY.FNT", {}).Ok());
    EXPECT_EQ(HostNames(), (std::vector<std::string>{"empty.fnt", "new.smp"}));
}

TEST_F(ReplaceTest, WritesThroughASymbolicLinkToItsTarget) {
    WriteHostFile("fonts/real.fnt", "old");
    // A relative target is resolved from the directory that holds the link, here Start().
    std::filesystem::create_symlink("fonts/real.fnt", Start() / "link.fnt");
    EXPECT_TRUE(Dos().ReplaceFile("LINK.FNT", Bytes("through")).Ok());
    EXPECT_TRUE(std::filesystem::is_symlink(Start() / "link.fnt"));
    EXPECT_EQ(ReadHostFile("fonts/real.fnt"), "through");
}

TEST_F(ReplaceTest, RefusesReadOnlyFilesDirectoriesAndBadNames) {
    MakeReadOnly(WriteHostFile("locked.fnt", "keep"));
    MakeHostDirectory("fonts");
    // Replacing through this link would reach the read-only target, so LINK.FNT belongs to the
    // refused names below.
    std::filesystem::create_symlink("locked.fnt", Start() / "link.fnt");
    for (const char* name : {"LOCKED.FNT", "LINK.FNT", "FONTS", "C:\\", "A B.FNT", "*.FNT",
                             "NOWHERE\\NEW.FNT", "D:\\NEW.FNT", "NEW.FNT\\", "LOCKED.FNT\\"}) {
        EXPECT_FALSE(Dos().ReplaceFile(name, Bytes("lost")).Ok()) << name;
    }
    EXPECT_EQ(ReadHostFile("locked.fnt"), "keep");
    EXPECT_EQ(HostNames(), (std::vector<std::string>{"fonts", "link.fnt", "locked.fnt"}));
}

// Whatever fails on the way, the old file stays whole and nothing is left beside it.
TEST_F(ReplaceTest, AFailureOnTheWayLeavesTheOldFileAndNoTemporaryFile) {
    for (const char* fault : {"create", "write", "write:after=0", "write:after=5", "replace"}) {
        // Each round starts from the old contents and with no pending faults, so that one fault
        // cannot influence the next round.
        WriteHostFile("font.fnt", "old");
        Dos().ClearFaults();
        Dos().InjectFault(*dos::ParseFault(fault));
        EXPECT_FALSE(Dos().ReplaceFile("FONT.FNT", Bytes("new contents")).Ok()) << fault;
        EXPECT_EQ(ReadHostFile("font.fnt"), "old") << fault;
        EXPECT_EQ(HostNames(), std::vector<std::string>{"font.fnt"}) << fault;
    }
}

}  // namespace
