// The file dialog over names no DOS program ever met: bytes that are no UTF-8, control
// characters, a leading dash, a very long name, a directory named like a font, a dangling link,
// case twins and a directory that cannot be read. Each is shown or refused, and choosing an entry
// always reaches that entry's own file.
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "file_chooser_fixture.h"
#include "platform/toolkit/key_codes.h"
#include "ui/commands.h"

namespace choosertest {
namespace {

// Host name and contents of each file, in the order the list shows them (byte order of the
// names shown), with the pattern of what it shows.
struct BadFile {
    std::string hostName;
    std::string shown;  // a regular expression over the list item
};

const std::vector<BadFile>& BadFiles() {
    static const std::vector<BadFile> files = {
        {"-i.fnt", "-I\\.FNT"},
        {"ctl\x01name.fnt", "CT[0-9A-F]{4}~1\\.FNT"},
        {"Twin.fnt", "TWIN\\.FNT"},
        {"\xFF\xFE.fnt", "__[0-9A-F]{4}~1\\.FNT"},
        {std::string(200, 'l') + ".fnt", "l{12}\x10"},
        {"twin.fnt", "twin\\.fnt"},
    };
    return files;
}

class FileChooserBadNamesTest : public FileChooserTest {
  protected:
    FileChooserBadNamesTest() {
        for (std::size_t i = 0; i < BadFiles().size(); ++i) {
            MakeFile("bad/" + BadFiles()[i].hostName, "file " + std::to_string(i));
        }
        MakeDirectory("bad/dir.fnt");
        std::filesystem::create_symlink(temp.Path() / "nowhere",
                                        temp.Path() / "start/bad/gone.fnt");
        EXPECT_TRUE(dos->ChangeDirectory("C:\\BAD").Ok());
    }

    std::string ReadChosen(const std::string& name) {
        const dos::Result<dos::Handle> opened = dos->LongOpen(name, dos::OpenMode::Read);
        if (!opened) {
            return "<error " + std::to_string(static_cast<int>(opened.ErrorCode())) + ">";
        }
        std::array<std::uint8_t, 16> bytes{};
        const std::size_t count = dos->Read(*opened, bytes).Value();
        EXPECT_TRUE(dos->Close(*opened).Ok());
        return std::string(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count));
    }
};

TEST_F(FileChooserBadNamesTest, ListsEachNameAsItCanBeShownAndLeavesOutDanglingLinks) {
    Run("*.*", {});
    const std::vector<std::string> items = ListItems();
    ASSERT_EQ(items.size(), BadFiles().size() + 2);
    for (std::size_t i = 0; i < BadFiles().size(); ++i) {
        EXPECT_TRUE(std::regex_match(items[i], std::regex(BadFiles()[i].shown))) << items[i];
    }
    EXPECT_EQ(items[BadFiles().size()], "DIR.FNT\\");
    EXPECT_EQ(items.back(), "..\\");
}

TEST_F(FileChooserBadNamesTest, EnterOnEachEntryTakesThatEntrysOwnFile) {
    for (std::size_t i = 0; i < BadFiles().size(); ++i) {
        SCOPED_TRACE(i);
        Keys keys{tk::kKeyTab};
        keys.insert(keys.end(), i, KeyPart(tk::kKeyDown));
        keys.push_back(tk::kKeyEnter);
        const Outcome outcome = Run("*.*", keys);
        ASSERT_EQ(outcome.answer, korvelin::CmdOk);
        EXPECT_EQ(ReadChosen(outcome.name), "file " + std::to_string(i)) << outcome.name;
    }
}

struct TypedCase {
    const char* typed;
    bool answered;
    const char* result;  // the chosen file's contents, or the directory browsed
};

TEST_F(FileChooserBadNamesTest, TypedNamesReachTheirOwnFileOrNone) {
    const TypedCase cases[] = {
        {"-i.fnt", true, "file 0"},
        {"Twin.fnt", true, "file 2"},
        {"twin.fnt", true, "file 5"},
        {"TWIN.FNT", true, "file 2"},
        {"dir.fnt", false, "C:\\BAD\\DIR.FNT\\"},
        {"gone.fnt", true, "<error 5>"},
    };
    for (const TypedCase& row : cases) {
        SCOPED_TRACE(row.typed);
        const Outcome outcome = Run("*.*", {row.typed, tk::kKeyEnter});
        EXPECT_EQ(outcome.answered, row.answered);
        EXPECT_EQ(row.answered ? ReadChosen(outcome.name) : chooser->Directory(), row.result);
    }
}

// Root reads every directory, so the refusal is tried as an ordinary user in a child process.
TEST_F(FileChooserBadNamesTest, ADirectoryThatCannotBeReadIsRefused) {
    MakeFile("bad/closed/x.fnt");
    std::filesystem::permissions(temp.Path() / "start/bad/closed", std::filesystem::perms::none);
    std::filesystem::permissions(temp.Path(), std::filesystem::perms::owner_all |
                                                  std::filesystem::perms::group_exec |
                                                  std::filesystem::perms::others_exec);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && seteuid(65534) != 0) {
            _exit(2);
        }
        const Outcome outcome = Run("*.*", {"closed", tk::kKeyEnter, tk::kKeyEsc});
        const bool refused = !outcome.answered &&
                             ShowedMessage("Неверное устройство или каталог.") &&
                             chooser->Directory() == "C:\\BAD\\";
        _exit(refused ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::filesystem::permissions(temp.Path() / "start/bad/closed",
                                 std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace choosertest
