// A save on a machine shared with other users, through korvelin-drive: which symbolic links it
// follows, the owner and mode the new file gets, and the temporary file a killed save leaves.
// The cases with other users' files need root (to plant them and to run the editor as someone
// else through setpriv); they are skipped with a message otherwise.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "file_commands_fixture.h"
#include "platform/pc/cp866.h"
#include "support/drive_session.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

namespace fs = std::filesystem;
using namespace cp866::literals;
using filetest::EditedBuiltInFont;
using filetest::ScreenShows;
using filetest::WithFirstPixelSet;
using testsupport::DistinctFont;
using testsupport::DriveResult;
using testsupport::RunDrive;
using testsupport::RunDriveThrough;
using testsupport::TempDir;

const std::string kNotWritten("не записан."_866);
constexpr uid_t kNobody = 65534;
constexpr uid_t kRoot = 0;

#define SKIP_UNLESS_ROOT()                                                                  \
    if (::geteuid() != 0) {                                                                 \
        GTEST_SKIP() << "needs root: other users' files are planted and the editor is run " \
                        "as another user";                                                  \
    }

struct Ownership {
    uid_t owner = 0;
    gid_t group = 0;
    unsigned mode = 0;
    friend bool operator==(const Ownership&, const Ownership&) = default;
};

std::ostream& operator<<(std::ostream& out, const Ownership& o) {
    return out << o.owner << ":" << o.group << " " << std::oct << o.mode << std::dec;
}

Ownership OwnershipOf(const fs::path& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return {status.st_uid, status.st_gid, status.st_mode & 07777u};
}

// The font is the adapter's; F2 asks for a name, FONT.FNT exists, and " Да " overwrites it.
const std::string kSaveOverFont = R"(Tab Space F2 "font.fnt" Enter Enter)";

struct LinkCase {
    std::string name;
    uid_t linkOwner;
    unsigned directoryMode;  // of C:, where the link is
    uid_t directoryOwner;
    bool followed;
};

std::ostream& operator<<(std::ostream& out, const LinkCase& c) {
    return out << c.name;
}

class SaveThroughLinkTest : public testing::TestWithParam<LinkCase> {};

// FONT.FNT is a link to a file outside C:. In a sticky world-writable directory another user's
// link is not followed (unless that user owns the directory): the save is refused with the box,
// and the file outside is untouched. The link always stays a link.
TEST_P(SaveThroughLinkTest, FollowsALinkOnlyWhereTheKernelWould) {
    SKIP_UNLESS_ROOT();
    const LinkCase& c = GetParam();
    TempDir dir;
    TempDir outside;
    const std::string old = DistinctFont(8);
    const fs::path target = outside.WriteFile("x.fnt", old);
    const fs::path link = dir.Path() / "FONT.FNT";
    fs::create_symlink(target, link);
    ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);
    ASSERT_EQ(::chown(dir.Path().c_str(), c.directoryOwner, c.directoryOwner), 0);
    ASSERT_EQ(::chmod(dir.Path().c_str(), c.directoryMode), 0);

    const DriveResult result = RunDrive(dir, kSaveOverFont);
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_EQ(ScreenShows(result, kNotWritten), !c.followed);
    EXPECT_TRUE(outside.ReadFile("x.fnt") == (c.followed ? EditedBuiltInFont() : old));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), target);
}

INSTANTIATE_TEST_SUITE_P(
    Links, SaveThroughLinkTest,
    testing::Values(LinkCase{"OwnLinkInStickyWorldWritable", kRoot, 01777, kRoot, true},
                    LinkCase{"OthersLinkInStickyWorldWritable", kNobody, 01777, kRoot, false},
                    LinkCase{"OthersLinkInTheirOwnStickyDirectory", kNobody, 01777, kNobody, true},
                    LinkCase{"OthersLinkInAPlainDirectory", kNobody, 0777, kRoot, true},
                    LinkCase{"OthersLinkStickyButNotWorldWritable", kNobody, 01755, kRoot, true}),
    [](const testing::TestParamInfo<LinkCase>& info) { return info.param.name; });

struct OwnerCase {
    std::string name;
    Ownership before;
    std::optional<Ownership> user;  // uid and gid the editor runs as; root when empty
    Ownership after;
};

std::ostream& operator<<(std::ostream& out, const OwnerCase& c) {
    return out << c.name;
}

class SaveOwnerTest : public testing::TestWithParam<OwnerCase> {};

// F2 rewrites FONT.FNT, loaded from the command line: the new file has the old owner, group and
// mode; where the user cannot give it the old owner or group, the set-ID bits go.
TEST_P(SaveOwnerTest, KeepsTheOwnerAndModeOrDropsTheSetIdBits) {
    SKIP_UNLESS_ROOT();
    const OwnerCase& c = GetParam();
    TempDir dir;
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0777), 0);
    const std::string font = DistinctFont(16);
    const fs::path file = dir.WriteFile("FONT.FNT", font);
    ASSERT_EQ(::chown(file.c_str(), c.before.owner, c.before.group), 0);
    ASSERT_EQ(::chmod(file.c_str(), c.before.mode), 0);

    std::vector<std::string> launcher = {"/usr/bin/setpriv"};
    if (c.user) {
        launcher.insert(launcher.end(),
                        {"--reuid=" + std::to_string(c.user->owner),
                         "--regid=" + std::to_string(c.user->group), "--clear-groups"});
    }
    const DriveResult result = RunDriveThrough(launcher, dir, "Tab Space F2", {"font.fnt"});
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_FALSE(ScreenShows(result, kNotWritten));
    EXPECT_TRUE(dir.ReadFile("FONT.FNT") == WithFirstPixelSet(font));
    EXPECT_EQ(OwnershipOf(file), c.after);
}

INSTANTIATE_TEST_SUITE_P(Owners, SaveOwnerTest,
                         testing::Values(OwnerCase{"RootKeepsAnotherUsersSetUidFile",
                                                   {kNobody, kNobody, 04755},
                                                   {},
                                                   {kNobody, kNobody, 04755}},
                                         OwnerCase{"RootKeepsAnotherUsersPrivateFile",
                                                   {kNobody, 4242, 0640},
                                                   {},
                                                   {kNobody, 4242, 0640}},
                                         OwnerCase{"AGroupMemberKeepsTheGroupButNotTheOwner",
                                                   {kNobody, 4242, 06775},
                                                   Ownership{4343, 4242, 0},
                                                   {4343, 4242, 0775}},
                                         OwnerCase{"AnotherUserKeepsNeither",
                                                   {kNobody, kNobody, 06777},
                                                   Ownership{4343, 4343, 0},
                                                   {4343, 4343, 0777}}),
                         [](const testing::TestParamInfo<OwnerCase>& info) {
                             return info.param.name;
                         });

// A process id no process can have: above the kernel's highest.
pid_t NeverRunningPid() {
    std::ifstream in("/proc/sys/kernel/pid_max");
    long highest = 4194304;
    in >> highest;
    return static_cast<pid_t>(highest + 1);
}

std::vector<std::string> TemporaryNames(const TempDir& dir) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir.Path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(".korvelin-")) {
            names.push_back(name);
        }
    }
    return names;
}

// A save killed half-way leaves its temporary file private, and the next save removes it and
// every other one whose writer is gone, but nothing else.
TEST(SaveTemporaryFileTest, AKilledSaveLeavesAPrivateFileThatTheNextSaveRemoves) {
    TempDir dir;
    const std::string font = DistinctFont(16);
    dir.WriteFile("FONT.FNT", font);
    const DriveResult killed =
        RunDrive(dir, "Tab Space F2", {"font.fnt"}, filetest::FailIo({"write:after=100:kill"}));
    ASSERT_EQ(killed.exitCode, 128 + SIGKILL);
    const std::vector<std::string> left = TemporaryNames(dir);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(OwnershipOf(dir.Path() / left.front()).mode, 0600u) << left.front();
    const pid_t killedPid = static_cast<pid_t>(std::stol(left.front().substr(10)));

    const std::string gone = ".korvelin-" + std::to_string(NeverRunningPid()) + "-1.tmp";
    const std::vector<std::string> kept = {
        ".korvelin-" + std::to_string(::getpid()) + "-1.tmp",  // its writer still runs
        ".korvelin-7.tmp",                                     // not of this pattern
        ".korvelin-x-1.tmp",
        ".korvelin-" + std::to_string(NeverRunningPid()) + "-1.tmp.old",
    };
    dir.WriteFile(gone, "stale");
    for (const std::string& name : kept) {
        dir.WriteFile(name, "keep");
    }
    const DriveResult saved = RunDrive(dir, "Tab Space F2", {"font.fnt"});
    ASSERT_EQ(saved.exitCode, 0) << saved.standardError;
    EXPECT_TRUE(dir.ReadFile("FONT.FNT") == WithFirstPixelSet(font));
    EXPECT_FALSE(fs::exists(dir.Path() / gone));
    // Unless a new process has taken the killed writer's id in the meantime.
    if (::kill(killedPid, 0) != 0) {
        EXPECT_FALSE(fs::exists(dir.Path() / left.front()));
    }
    for (const std::string& name : kept) {
        EXPECT_EQ(dir.ReadFile(name), "keep") << name;
    }
}

// Another user's stale file stays: it is not this user's to remove.
TEST(SaveTemporaryFileTest, LeavesAnotherUsersStaleFile) {
    SKIP_UNLESS_ROOT();
    TempDir dir;
    dir.WriteFile("FONT.FNT", DistinctFont(16));
    const std::string stale = ".korvelin-" + std::to_string(NeverRunningPid()) + "-1.tmp";
    const fs::path file = dir.WriteFile(stale, "theirs");
    ASSERT_EQ(::chown(file.c_str(), kNobody, kNobody), 0);
    const DriveResult saved = RunDrive(dir, "Tab Space F2", {"font.fnt"});
    ASSERT_EQ(saved.exitCode, 0) << saved.standardError;
    EXPECT_EQ(dir.ReadFile(stale), "theirs");
}

}  // namespace
}  // namespace korvelin
