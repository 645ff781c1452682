/*
 * Drives FindFirst and FindNext over a fixed set of host entries and checks which names come back,
 * and with which attributes, sizes and times. The constructor lays out the entries anew for each
 * test; Find walks a whole search into a list, while FindOne takes the first hit only. A search is
 * continued by handing the record that FindFirst filled to FindNext.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <string>
#include <vector>

#include "dos_fixture.h"

namespace {

using dos::Error;
namespace attr = dos::attr;

class SearchTest : public dostest::DosTest {
  protected:
    // The expected lists below name these entries exactly, so an entry added here changes several
    // of them. The pipe and the dangling link are there to be left out: the one is neither a
    // regular file nor a directory, the other leads nowhere.
    SearchTest() {
        WriteHostFile("a.fnt");
        WriteHostFile("b.f");
        WriteHostFile("c.smp");
        WriteHostFile("readme");
        WriteHostFile(".hidden.fnt");
        MakeReadOnly(WriteHostFile("locked.fnt"));
        WriteHostFile("fonts/x.fnt");
        mkfifo((Start() / "pipe").c_str(), 0666);
        std::filesystem::create_symlink(Start() / "gone", Start() / "dangling");
    }

    // The names a whole search finds, or the error that ends it at once.
    std::vector<std::string> Find(const std::string& pattern, std::uint8_t mask) {
        dos::SearchRecord record;
        const dos::Status first = Dos().FindFirst(pattern, mask, record);
        // A failed start becomes a single pseudo-name such as <error 18>, so that one table can
        // hold both hits and errors.
        if (!first) {
            return {"<error " + std::to_string(static_cast<int>(first.ErrorCode())) + ">"};
        }
        std::vector<std::string> names{record.name};
        while (Dos().FindNext(record)) {
            names.push_back(record.name);
        }
        return names;
    }

    dos::SearchRecord FindOne(const std::string& pattern, std::uint8_t mask) {
        dos::SearchRecord record;
        EXPECT_TRUE(Dos().FindFirst(pattern, mask, record).Ok()) << pattern;
        return record;
    }
};

using Names = std::vector<std::string>;

TEST_F(SearchTest, FindsWhatTheWildcardAndTheAttributeMaskSelect) {
    struct Case {
        std::string pattern;
        std::uint8_t mask;
        Names names;
    };
    // Mask bit 10h adds directories and 02h hidden entries to the ordinary files; read-only files
    // need no bit. The file .hidden.fnt appears as HIBB2B~1.FNT and comes before A.FNT, in the
    // order of the host names. Error 18 is "no more files", 3 is "path not found".
    const Case cases[] = {
        {"*.F*", 0x21, {"A.FNT", "B.F", "LOCKED.FNT"}},
        {"*.*", 0x00, {"A.FNT", "B.F", "C.SMP", "LOCKED.FNT", "README"}},
        {"*.*", 0x10, {"A.FNT", "B.F", "C.SMP", "FONTS", "LOCKED.FNT", "README"}},
        {"*.FNT", 0x02, {"HIBB2B~1.FNT", "A.FNT", "LOCKED.FNT"}},
        {"*", 0x10, {"FONTS", "README"}},
        {"A?.FNT", 0x00, {"A.FNT"}},
        {"a.fnt", 0x00, {"A.FNT"}},
        {"FONTS", 0x10, {"FONTS"}},
        {"FONTS", 0x00, {"<error 18>"}},
        {"FONTS\\*.*", 0x10, {".", "..", "X.FNT"}},
        {"C:\\FONTS\\*.*", 0x00, {"X.FNT"}},
        {"FONTS\\..\\FONTS\\X.*", 0x10, {"X.FNT"}},
        {"C:\\", 0x10, {"<error 18>"}},
        {"*.XYZ", 0x10, {"<error 18>"}},
        {"PIPE", 0x10, {"<error 18>"}},
        {"DANGLING", 0x10, {"<error 18>"}},
        {"MISSING\\*.*", 0x10, {"<error 3>"}},
        {"A.FNT\\*.*", 0x10, {"<error 3>"}},
        {"D:\\*.*", 0x10, {"<error 3>"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Find(c.pattern, c.mask), c.names)
            << c.pattern << " mask " << static_cast<int>(c.mask);
    }
}

TEST_F(SearchTest, ReportsDosAttributesForHostFiles) {
    struct Case {
        std::string pattern;
        std::uint8_t mask;
        std::uint8_t attributes;
    };
    const Case cases[] = {
        {"A.FNT", 0x00, attr::kArchive},
        {"LOCKED.FNT", 0x00, attr::kArchive | attr::kReadOnly},
        {"HIBB2B~1.FNT", 0x02, attr::kArchive | attr::kHidden},
        {"FONTS", 0x10, attr::kDirectory},
        {"FONTS\\.", 0x10, attr::kDirectory},
    };
    for (const Case& c : cases) {
        const dos::SearchRecord record = FindOne(c.pattern, c.mask);
        EXPECT_EQ(record.attributes, c.attributes) << c.pattern;
        // The files were written without explicit contents and are expected to hold one byte;
        // directories report 0.
        EXPECT_EQ(record.size, (c.attributes & attr::kDirectory) != 0 ? 0u : 1u) << c.pattern;
    }
}

TEST_F(SearchTest, DotEntriesComeFirstInASubdirectoryAndDescribeItAndItsParent) {
    dos::SearchRecord record = FindOne("FONTS\\*.*", 0x10);
    EXPECT_EQ(record.name, ".");
    EXPECT_EQ(record.attributes, attr::kDirectory);
    ASSERT_TRUE(Dos().FindNext(record).Ok());
    EXPECT_EQ(record.name, "..");
    EXPECT_EQ(record.attributes, attr::kDirectory);
}

TEST_F(SearchTest, GivesTheModificationTimeAsPackedLocalDateAndTime) {
    std::tm moment{};
    moment.tm_year = 2021 - 1900;
    moment.tm_mon = 2;
    moment.tm_mday = 14;
    moment.tm_hour = 15;
    moment.tm_min = 9;
    moment.tm_sec = 27;
    // With -1, mktime works out for itself whether daylight saving time applies, so 15:09:27 is
    // taken as local clock time.
    moment.tm_isdst = -1;
    const timespec times[2] = {{std::mktime(&moment), 0}, {std::mktime(&moment), 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (Start() / "a.fnt").c_str(), times, 0), 0);
    const timespec epoch[2] = {{0, 0}, {0, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (Start() / "b.f").c_str(), epoch, 0), 0);

    const dos::SearchRecord stamped = FindOne("A.FNT", 0);
    // The day takes bits 0 to 4, the month bits 5 to 8, and the year, counted from 1980, the bits
    // above: 2021 gives 41, and the whole word is 526Eh.
    EXPECT_EQ(stamped.date, (41 << 9) | (3 << 5) | 14);
    // Seconds are stored in units of two, so 27 becomes 13 and the odd second is lost; the whole
    // word is 792Dh.
    EXPECT_EQ(stamped.time, (15 << 11) | (9 << 5) | 13);
    const dos::SearchRecord early = FindOne("B.F", 0);
    EXPECT_EQ(early.date, 0x0021);  // before 1980: 1 January 1980
    EXPECT_EQ(early.time, 0);
}

TEST_F(SearchTest, FindNextAfterTheLastEntryOrWithoutASearchReportsNoMoreFiles) {
    dos::SearchRecord record = FindOne("A.FNT", 0);
    // Only one name matches, so the first call already runs out; the second shows that a finished
    // record stays finished.
    EXPECT_EQ(Dos().FindNext(record).ErrorCode(), Error::NoMoreFiles);
    EXPECT_EQ(Dos().FindNext(record).ErrorCode(), Error::NoMoreFiles);
    dos::SearchRecord fresh;
    EXPECT_EQ(Dos().FindNext(fresh).ErrorCode(), Error::NoMoreFiles);
}

TEST_F(SearchTest, AnUnreadableDirectoryEndsTheSearchWithAnError) {
    WriteHostFile("closed/x.fnt");
    std::filesystem::permissions(Start() / "closed", std::filesystem::perms::none);
    dos::SearchRecord record;
    if (geteuid() != 0) {
        EXPECT_EQ(Dos().FindFirst("CLOSED\\*.*", 0x10, record).ErrorCode(), Error::AccessDenied);
        return;
    }
    // Root reads every directory: an ordinary user in a child process meets the refusal.
    std::filesystem::permissions(temp_.Path(), std::filesystem::perms::owner_all |
                                                   std::filesystem::perms::group_exec |
                                                   std::filesystem::perms::others_exec);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // 65534 is by convention an unprivileged user. Exit code 2 tells a failed switch from a
        // wrong search result, which gives 1.
        if (seteuid(65534) != 0) {
            _exit(2);
        }
        const dos::Status found = Dos().FindFirst("CLOSED\\*.*", 0x10, record);
        // _exit skips destructors and exit handlers, which in the child would act on files and
        // buffers that the parent still uses.
        _exit(!found && found.ErrorCode() == Error::AccessDenied ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // WEXITSTATUS has a meaning only after a normal exit, so a child killed by a signal is caught
    // here first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
