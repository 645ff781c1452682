/*
 * Checks the 8.3 file services: finding host files by DOS names, opening, creating, reading,
 * writing, seeking and the life of handles. Most tests make host files first, reach them through
 * DOS calls and then compare contents, error codes or the host tree. Where an alias is not written
 * out, a search supplies it. Handles are closed within the tests, as the number that can be open
 * at once is limited.
 */
#include <sys/stat.h>
#include <sys/types.h>

#include <array>
#include <filesystem>
#include <string>

#include "dos_fixture.h"
#include "platform/pc/cp866.h"

namespace {

using dos::Error;
using dos::OpenMode;
using dostest::Bytes;
using namespace cp866::literals;

class FilesTest : public dostest::DosTest {};

// Each host file and the DOS names that reach it, through aliases and in any case.
TEST_F(FilesTest, LooksUpEveryComponentThroughItsEightThreeName) {
    // The contents differ from file to file, so the text read back tells which host file a DOS
    // name reached.
    WriteHostFile("Fonts/My-Long-Font-Name.fnt", "long");
    WriteHostFile("Fonts/old.set/plain.fnt", "dots");
    WriteHostFile("шрифты/курсив.fnt", "cyrillic");
    WriteHostFile("UPPER.FNT", "upper");
    WriteHostFile("upper.fnt", "lower");
    struct Case {
        std::string dosName;
        std::string contents;
    };
    // The error shows where the lookup stopped: 2 when the last component is not found, 3 when a
    // folder before it or the drive is wrong. `UPPER.FNT\X` gives 3 because a file stands in the
    // place of a folder. Of the two case twins, the plain name reaches the one spelled in upper
    // case.
    const Case cases[] = {
        {"FONTS\\MY35AC~1.FNT", "long"},
        {"c:/fonts/my35ac~1.fnt", "long"},
        {"FONTS\\OLD.SET\\PLAIN.FNT", "dots"},
        {std::string("ШРИФТЫ\\КУРСИВ.FNT"_866), "cyrillic"},
        {std::string("шрифты\\курсив.fnt"_866), "cyrillic"},
        {"UPPER.FNT", "upper"},
        {"UPPER.FNT.", "<error 2>"},
        {"UPPER", "<error 2>"},
        {"FONTS\\MISSING.FNT", "<error 2>"},
        {"NOWHERE\\PLAIN.FNT", "<error 3>"},
        {"UPPER.FNT\\X", "<error 3>"},
        {"D:\\UPPER.FNT", "<error 3>"},
        {"A+B.FNT", "<error 2>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadDosFile(c.dosName), c.contents) << c.dosName;
    }
}

TEST_F(FilesTest, ReachesTheLaterOfTwoFoldingNamesByItsAlias) {
    WriteHostFile("UPPER.FNT", "upper");
    WriteHostFile("upper.fnt", "lower");
    dos::SearchRecord record;
    ASSERT_TRUE(Dos().FindFirst("UP*.*", 0, record).Ok());
    // The same record goes from FindFirst to FindNext, which continues the search from it.
    ASSERT_TRUE(Dos().FindNext(record).Ok());
    // Two files in one folder cannot share an 8.3 name, so the second twin must be listed under
    // another one, and that name must open it.
    EXPECT_NE(record.name, "UPPER.FNT");
    EXPECT_EQ(ReadDosFile(record.name), "lower");
}

TEST_F(FilesTest, OpensOnlyWhatTheAccessModeAllows) {
    WriteHostFile("plain.fnt");
    MakeReadOnly(WriteHostFile("locked.fnt"));
    MakeHostDirectory("fonts");
    // A plain blocking open of a FIFO for reading waits for a writer, so it would hang the test
    // instead of failing it.
    ASSERT_EQ(mkfifo((Start() / "pipe").c_str(), 0666), 0);
    struct Case {
        std::string name;
        OpenMode mode;
        bool opens;
    };
    // Folders, the root and the pipe are refused even for reading, and a trailing backslash makes
    // a name unfit for opening, whether a file or a folder stands before it.
    const Case cases[] = {
        {"PLAIN.FNT", OpenMode::Read, true},      {"PLAIN.FNT", OpenMode::Write, true},
        {"PLAIN.FNT", OpenMode::ReadWrite, true}, {"LOCKED.FNT", OpenMode::Read, true},
        {"LOCKED.FNT", OpenMode::Write, false},   {"LOCKED.FNT", OpenMode::ReadWrite, false},
        {"FONTS", OpenMode::Read, false},         {"FONTS", OpenMode::ReadWrite, false},
        {"C:\\", OpenMode::Read, false},          {"MISSING.FNT", OpenMode::Read, false},
        {"PIPE", OpenMode::Read, false},          {"PIPE", OpenMode::ReadWrite, false},
        {"PLAIN.FNT\\", OpenMode::Read, false},   {"FONTS\\", OpenMode::Read, false},
    };
    for (const Case& c : cases) {
        const dos::Result<dos::Handle> handle = Dos().Open(c.name, c.mode);
        EXPECT_EQ(handle.Ok(), c.opens) << c.name << " mode " << static_cast<int>(c.mode);
        if (handle) {
            EXPECT_TRUE(Dos().Close(*handle).Ok());
        }
    }
}

TEST_F(FilesTest, CreateMakesALowerCaseNameAndTruncatesAnExistingFile) {
    WriteHostFile("Existing-Long-Name.fnt", "old contents");
    // Cyrillic capitals show that the lower-case folding of new names covers the letters of code
    // page 866, not just ASCII.
    const dos::Result<dos::Handle> made = Dos().Create(std::string("НОВЫЙ.FNT"_866));
    ASSERT_TRUE(made.Ok());
    EXPECT_EQ(*Dos().Write(*made, Bytes("new")), 3u);
    EXPECT_TRUE(Dos().Close(*made).Ok());
    EXPECT_EQ(ReadHostFile("новый.fnt"), "new");

    dos::SearchRecord record;
    ASSERT_TRUE(Dos().FindFirst("EX*.FNT", 0, record).Ok());
    // Creating through the alias must empty the long-named host file, not make a second file named
    // after the alias.
    const dos::Result<dos::Handle> truncated = Dos().Create(record.name);
    ASSERT_TRUE(truncated.Ok());
    EXPECT_EQ(*Dos().Size(*truncated), 0u);
    EXPECT_TRUE(Dos().Close(*truncated).Ok());
    EXPECT_EQ(ReadHostFile("Existing-Long-Name.fnt"), "");
}

TEST_F(FilesTest, CreateRefusesReadOnlyFilesDirectoriesAndBadNames) {
    MakeReadOnly(WriteHostFile("locked.fnt", "keep"));
    MakeHostDirectory("fonts");
    // An existing read-only file, a folder, the root, malformed names, a wildcard, a missing
    // folder, an invalid drive and trailing backslashes.
    for (const char* name : {"LOCKED.FNT", "FONTS", "C:\\", "A B.FNT", "A.B.C", "*.FNT",
                             "NOWHERE\\NEW.FNT", "D:\\NEW.FNT", "NEWDIR\\", "FONTS\\"}) {
        EXPECT_FALSE(Dos().Create(name).Ok()) << name;
    }
    EXPECT_EQ(ReadHostFile("locked.fnt"), "keep");
    // `NEWDIR\` must not lose its backslash and become a file called newdir.
    EXPECT_FALSE(std::filesystem::exists(Start() / "newdir"));
}

TEST_F(FilesTest, CreateWithTrailingDotMakesANameWithoutExtension) {
    // The trailing dot marks an empty extension and does not reach the host name.
    const dos::Result<dos::Handle> handle = Dos().Create("MYFONT.");
    ASSERT_TRUE(handle.Ok());
    EXPECT_TRUE(Dos().Close(*handle).Ok());
    EXPECT_TRUE(std::filesystem::exists(Start() / "myfont"));
}

TEST_F(FilesTest, CreateReadOnlyStillWritesThroughItsHandle) {
    // The attribute binds later opens, as the last check shows, but not the handle that made the
    // file.
    const dos::Result<dos::Handle> handle = Dos().Create("NEW.FNT", dos::attr::kReadOnly);
    ASSERT_TRUE(handle.Ok());
    EXPECT_EQ(*Dos().Write(*handle, Bytes("abc")), 3u);
    EXPECT_TRUE(Dos().Close(*handle).Ok());
    EXPECT_EQ(ReadHostFile("new.fnt"), "abc");
    EXPECT_FALSE(Dos().Open("NEW.FNT", OpenMode::ReadWrite).Ok());
}

TEST_F(FilesTest, ReadsWritesAndSeeksPastFourGigabytes) {
    const dos::Result<dos::Handle> handle = Dos().Create("BIG.DAT");
    ASSERT_TRUE(handle.Ok());
    // 5 GiB + 7 is 5368709127, which needs more than 32 bits; cut to 32 it would be 1073741831,
    // and the checks below would fail.
    constexpr std::uint64_t kFar = (std::uint64_t{5} << 30) + 7;
    // The file is still empty here. Seeking beyond its end is allowed, and the write that follows
    // sets the new size.
    EXPECT_EQ(*Dos().Seek(*handle, static_cast<std::int64_t>(kFar), dos::SeekOrigin::Start), kFar);
    EXPECT_EQ(*Dos().Write(*handle, Bytes("end")), 3u);
    EXPECT_EQ(*Dos().Size(*handle), kFar + 3);
    EXPECT_EQ(*Dos().Seek(*handle, -3, dos::SeekOrigin::End), kFar);
    std::array<std::uint8_t, 8> buffer{};
    // Eight bytes are asked for but three are left before the end, so the count is 3.
    EXPECT_EQ(*Dos().Read(*handle, buffer), 3u);
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + 3), "end");
    // The read left the position at kFar + 3, hence kFar + 2.
    EXPECT_EQ(*Dos().Seek(*handle, -1, dos::SeekOrigin::Current), kFar + 2);
    EXPECT_FALSE(Dos().Seek(*handle, -1, dos::SeekOrigin::Start).Ok());
    EXPECT_TRUE(Dos().Close(*handle).Ok());

    dos::SearchRecord record;
    ASSERT_TRUE(Dos().FindFirst("BIG.DAT", 0, record).Ok());
    // The record's size has 32 bits. The larger size is held at the maximum, where wrapping would
    // report about 1 GiB.
    EXPECT_EQ(record.size, 0xFFFFFFFFu);
}

TEST_F(FilesTest, HandlesRunOutAndStaleHandlesAreRefused) {
    WriteHostFile("a.fnt");
    std::vector<dos::Handle> handles;
    for (;;) {
        const dos::Result<dos::Handle> handle = Dos().Open("A.FNT", OpenMode::Read);
        if (!handle) {
            EXPECT_EQ(handle.ErrorCode(), Error::TooManyOpenFiles);
            break;
        }
        handles.push_back(*handle);
        // Stops the loop if opening never fails; the exact limit is left open.
        ASSERT_LT(handles.size(), 100u);
    }
    EXPECT_FALSE(handles.empty());
    for (const dos::Handle handle : handles) {
        EXPECT_TRUE(Dos().Close(handle).Ok());
    }
    std::array<std::uint8_t, 1> buffer{};
    // The handle was closed above, so its number must no longer reach a file.
    EXPECT_EQ(Dos().Read(handles.front(), buffer).ErrorCode(), Error::InvalidHandle);
    EXPECT_EQ(Dos().Close(handles.front()).ErrorCode(), Error::InvalidHandle);
    // DOS programs know handle 1 as standard output, but Write refuses it here.
    EXPECT_EQ(Dos().Write(1, Bytes("x")).ErrorCode(), Error::InvalidHandle);
}

}  // namespace
