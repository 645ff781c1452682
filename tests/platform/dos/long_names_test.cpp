/*
 * Checks the long-name file services over a tree of typical Linux names: lookup, search, full
 * paths, creation, replacing, renaming, deletion and file identity. The fixture class builds the
 * tree and offers helpers that turn a result or an error into text, so that the case tables can
 * hold both in one column. Lookups try the exact long name, then the 8.3 name, then a match
 * without regard to case if just one file fits. Two further tests check that the 8.3 services
 * still ignore long names, and try the wildcard matcher alone, without a DOS instance.
 */
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "dos_fixture.h"
#include "platform/dos/long_names.h"
#include "platform/pc/cp866.h"

namespace {

using dos::Error;
using dos::OpenMode;
using dostest::Bytes;
using namespace cp866::literals;
namespace attr = dos::attr;

// Gives the same form as the fixture's ReadDosFile. The angle brackets keep an error apart from
// the contents and names used in these tests.
std::string ErrorText(Error error) {
    return "<error " + std::to_string(static_cast<int>(error)) + ">";
}

// A tree of the names a Linux user has: long names, blanks, several dots, Cyrillic UTF-8, a name
// the code page cannot show, case twins, and 8.3 names in lower case.
class LongNamesTest : public dostest::DosTest {
  protected:
    // GoogleTest builds a new fixture object for each test, so a test may rename or delete these
    // files without harm to the others.
    LongNamesTest() {
        WriteHostFile("consolefonts/Lat2-Terminus16.psf.gz", "lat2");
        WriteHostFile("consolefonts/Uni1-VGA8.psf.gz", "uni1");
        WriteHostFile("consolefonts/README.Debian", "readme");
        WriteHostFile("My Fonts/My Font.fnt", "mine");
        WriteHostFile("My Fonts/a8.fnt", "a8");
        WriteHostFile("шрифты/Курсив жирный.fnt", "cyrillic");
        WriteHostFile("twins/Font.psf", "upper");
        WriteHostFile("twins/font.psf", "lower");
        WriteHostFile("twins/Wide Font.psf", "wide upper");
        WriteHostFile("twins/wide font.psf", "wide lower");
        WriteHostFile("greek/\xCE\xB1\xCE\xB2.fnt", "greek");
        // Linux allows `?` in a name, but to DOS it is a wildcard, so this file too has to be
        // reached by its alias.
        WriteHostFile("bad/ask?.fnt", "question");
    }

    std::string ReadLong(std::string_view name) {
        // Only the opening goes through the long-name service; the handle then works with the
        // ordinary Read and Close.
        const dos::Result<dos::Handle> handle = Dos().LongOpen(name, OpenMode::Read);
        if (!handle) {
            return ErrorText(handle.ErrorCode());
        }
        std::string contents;
        std::array<std::uint8_t, 256> buffer{};
        // Reads in pieces of up to 256 bytes until a read returns zero bytes or fails. An empty
        // file gives an empty string, which differs from the error text.
        for (dos::Result<std::size_t> count = Dos().Read(*handle, buffer); count && *count > 0;
             count = Dos().Read(*handle, buffer)) {
            contents.append(reinterpret_cast<const char*>(buffer.data()), *count);
        }
        EXPECT_TRUE(Dos().Close(*handle).Ok());
        return contents;
    }

    // Long and short name of every entry a whole search finds, or the error that ends it at once.
    std::vector<std::string> FindLong(const std::string& pattern, std::uint8_t mask = 0) {
        dos::LongSearchRecord record;
        const dos::Status first = Dos().LongFindFirst(pattern, mask, record);
        if (!first) {
            return {ErrorText(first.ErrorCode())};
        }
        std::vector<std::string> found;
        // LongFindFirst has already filled the record with the first match, so it is stored before
        // LongFindNext overwrites it.
        do {
            // One name is given when both are equal, as with A8.FNT; otherwise the short name
            // follows in brackets, as in `README.Debian (RE9B39~1.DEB)`.
            found.push_back(record.longName == record.shortName
                                ? record.longName
                                : record.longName + " (" + record.shortName + ")");
        } while (Dos().LongFindNext(record));
        return found;
    }

    std::string FullPath(std::string_view path) {
        const dos::Result<std::string> full = Dos().LongFullPath(path);
        return full ? *full : ErrorText(full.ErrorCode());
    }
};

TEST_F(LongNamesTest, OpensByTheLongNameExactlyThenByTheShortNameThenByAnUnambiguousCase) {
    struct Case {
        std::string name;
        std::string contents;
    };
    // The errors depend on where the lookup stops. A missing last component gives FileNotFound; a
    // missing folder, a file used as a folder or an invalid drive gives PathNotFound; a folder
    // opened as a file gives AccessDenied. `Lat2-Terminus16.psf` fails because the start of a
    // longer name is not a match.
    const Case cases[] = {
        {"consolefonts\\Lat2-Terminus16.psf.gz", "lat2"},
        {"C:/consolefonts/lat2-terminus16.psf.gz", "lat2"},
        {"CONSOLEFONTS\\LAT2-TERMINUS16.PSF.GZ", "lat2"},
        {"consolefonts\\README.Debian", "readme"},
        {"My Fonts\\My Font.fnt", "mine"},
        {"my fonts\\my font.FNT", "mine"},
        {"My Fonts\\a8.fnt", "a8"},
        {"My Fonts\\A8.FNT", "a8"},
        {"My Fonts\\.\\..\\My Fonts\\a8.fnt", "a8"},
        {std::string("шрифты\\Курсив жирный.fnt"_866), "cyrillic"},
        {std::string("ШРИФТЫ\\КУРСИВ ЖИРНЫЙ.FNT"_866), "cyrillic"},
        // Twins: the exact name picks one, the 8.3 form the one that owns it, and a long name
        // typed in a third case is ambiguous.
        {"twins\\Font.psf", "upper"},
        {"twins\\font.psf", "lower"},
        {"twins\\FONT.PSF", "upper"},
        {"twins\\Wide Font.psf", "wide upper"},
        {"twins\\wide font.psf", "wide lower"},
        {"twins\\WIDE FONT.PSF", ErrorText(Error::FileNotFound)},
        {"consolefonts\\Lat2-Terminus16.psf", ErrorText(Error::FileNotFound)},
        {"nowhere\\Lat2-Terminus16.psf.gz", ErrorText(Error::PathNotFound)},
        {"consolefonts\\Lat2-Terminus16.psf.gz\\x", ErrorText(Error::PathNotFound)},
        {"D:\\Lat2-Terminus16.psf.gz", ErrorText(Error::PathNotFound)},
        {"consolefonts", ErrorText(Error::AccessDenied)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadLong(c.name), c.contents) << c.name;
    }
}

TEST_F(LongNamesTest, ReachesNamesTheCodePageCannotShowByTheirAliases) {
    const std::vector<std::string> greek = FindLong("greek\\*.*");
    ASSERT_EQ(greek.size(), 1u);
    const std::string alias = greek.back();
    // No blank means that FindLong did not add a short name in brackets: the long name equals the
    // alias, so the string can be used directly in a path.
    EXPECT_EQ(alias.find(' '), std::string::npos) << alias;
    EXPECT_EQ(ReadLong("greek\\" + alias), "greek");
    const std::vector<std::string> bad = FindLong("bad\\*.fnt");
    ASSERT_EQ(bad.size(), 1u);
    // The found string is put into the path unchanged, so this works only if it too is the bare
    // alias.
    EXPECT_EQ(ReadLong("bad\\" + bad.front()), "question");
}

TEST_F(LongNamesTest, FindsByLongWildcardsAndGivesBothNames) {
    struct Case {
        std::string pattern;
        std::uint8_t mask;
        std::vector<std::string> found;
    };
    // A mask of 0 leaves folders out, while kDirectory adds them to the files, along with `.` and
    // `..` in a subfolder. A search that matches nothing ends with NoMoreFiles, and a missing
    // folder gives PathNotFound. The lists are compared in order, so the order of the search
    // counts as well.
    const Case cases[] = {
        {"consolefonts\\*.psf.gz",
         0,
         {"Lat2-Terminus16.psf.gz (LAB5C2~1.GZ)", "Uni1-VGA8.psf.gz (UN7C03~1.GZ)"}},
        {"consolefonts\\lat2*", 0, {"Lat2-Terminus16.psf.gz (LAB5C2~1.GZ)"}},
        {"consolefonts\\*.DEBIAN", 0, {"README.Debian (RE9B39~1.DEB)"}},
        {"My Fonts\\*.F*", 0, {"My Font.fnt (MYD3A8~1.FNT)", "A8.FNT"}},
        {"My Fonts\\*", attr::kDirectory, {".", "..", "My Font.fnt (MYD3A8~1.FNT)", "A8.FNT"}},
        {"My Fonts\\*.psf", 0, {ErrorText(Error::NoMoreFiles)}},
        {"nowhere\\*.*", 0, {ErrorText(Error::PathNotFound)}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> found = FindLong(c.pattern, c.mask);
        // The hash part of an alias is the 8.3 layer's business: only its shape is checked.
        for (std::string& name : found) {
            const std::size_t open = name.find(" (");
            if (open != std::string::npos) {
                name.replace(open + 4, 4, "????");
            }
        }
        std::vector<std::string> wanted = c.found;
        // The expected names are masked in the same way, or the two lists could not be equal.
        for (std::string& name : wanted) {
            const std::size_t open = name.find(" (");
            if (open != std::string::npos) {
                name.replace(open + 4, 4, "????");
            }
        }
        EXPECT_EQ(found, wanted) << c.pattern;
    }
    // Six is the number of top-level folders that the constructor makes; the root has no `.` or
    // `..` entries.
    EXPECT_EQ(FindLong("*.*", attr::kDirectory).size(), 6u);
}

TEST_F(LongNamesTest, GivesTheFullPathByLongNames) {
    struct Case {
        std::string path;
        std::string full;
    };
    // Folders are given as they are on the host, or in upper case if they fit 8.3, so `twins`
    // becomes TWINS. The last component need not exist: `new.fnt` becomes NEW.FNT, while `New
    // Font.fnt` is kept as typed. `font.psf` stays in lower case because the short name FONT.PSF
    // belongs to its twin, so upper case would name the wrong file.
    const Case cases[] = {
        {"consolefonts\\lat2-terminus16.psf.gz", "C:\\consolefonts\\Lat2-Terminus16.psf.gz"},
        {"my fonts\\a8.fnt", "C:\\My Fonts\\A8.FNT"},
        {"my fonts\\new.fnt", "C:\\My Fonts\\NEW.FNT"},
        {"my fonts\\New Font.fnt", "C:\\My Fonts\\New Font.fnt"},
        {"my fonts\\", "C:\\My Fonts\\"},
        {"twins\\font.psf", "C:\\TWINS\\font.psf"},
        {"twins\\wide font.psf", "C:\\TWINS\\wide font.psf"},
        {"c:", "C:\\"},
        {"nowhere\\x.fnt", ErrorText(Error::PathNotFound)},
        {"my fonts\\a*b", ErrorText(Error::FileNotFound)},
        {"E:\\x", ErrorText(Error::PathNotFound)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FullPath(c.path), c.full) << c.path;
    }
}

TEST_F(LongNamesTest, CreatesLongNamesAsTypedAndShortNamesInLowerCase) {
    struct Case {
        std::string name;
        std::string hostName;
    };
    // What counts is whether the name fits 8.3. `MyFont.FNT` does and is stored as myfont.fnt;
    // `Lat2-Bold.psf.gz` has two dots and `New Font.fnt` a blank, so both keep their case.
    const Case cases[] = {
        {"My Fonts\\New Font.fnt", "My Fonts/New Font.fnt"},
        {"My Fonts\\Lat2-Bold.psf.gz", "My Fonts/Lat2-Bold.psf.gz"},
        {"My Fonts\\MyFont.FNT", "My Fonts/myfont.fnt"},
        {std::string("шрифты\\Новый.fnt"_866), "шрифты/новый.fnt"},
        {std::string("шрифты\\Новый шрифт.fnt"_866), "шрифты/Новый шрифт.fnt"},
    };
    for (const Case& c : cases) {
        const dos::Result<dos::Handle> handle = Dos().LongCreate(c.name);
        ASSERT_TRUE(handle.Ok()) << c.name;
        // The typed name serves as the contents, so reading the host file shows which call made
        // it. For the Cyrillic names these are code page 866 bytes, which must come back
        // unconverted.
        ASSERT_TRUE(Dos().Write(*handle, Bytes(c.name)).Ok());
        ASSERT_TRUE(Dos().Close(*handle).Ok());
        EXPECT_EQ(ReadHostFile(c.hostName), c.name) << c.name;
    }
    EXPECT_EQ(Dos().LongCreate("My Fonts\\a|b.fnt").ErrorCode(), Error::FileNotFound);
    EXPECT_EQ(Dos().LongCreate("nowhere\\x.fnt").ErrorCode(), Error::PathNotFound);
    EXPECT_EQ(Dos().LongCreate("My Fonts").ErrorCode(), Error::AccessDenied);
}

TEST_F(LongNamesTest, TakesPathsUpTo255Characters) {
    const std::string directory = "C:\\My Fonts\\";
    // The directory part has 12 characters, so 255 - 12 - 4 = 239 letters and `.fnt` fill the path
    // to exactly 255.
    const std::string fitting = directory + std::string(255 - directory.size() - 4, 'n') + ".fnt";
    ASSERT_EQ(fitting.size(), 255u);
    ASSERT_TRUE(Dos().LongReplaceFile(fitting, Bytes("long")).Ok());
    EXPECT_EQ(ReadLong(fitting), "long");
    EXPECT_EQ(FullPath(fitting), fitting);
    // One letter more makes 256. The file name itself has 244 characters, which common Linux file
    // systems accept, so the refusal comes from the limit on the path.
    const std::string tooLong = directory + std::string(256 - directory.size() - 4, 'n') + ".fnt";
    EXPECT_EQ(Dos().LongReplaceFile(tooLong, Bytes("x")).ErrorCode(), Error::PathNotFound);
    EXPECT_EQ(ReadLong(tooLong), ErrorText(Error::PathNotFound));
}

TEST_F(LongNamesTest, RenamesAndDeletesByLongNames) {
    EXPECT_TRUE(Dos().LongRename("My Fonts\\My Font.fnt", "My Fonts\\Renamed Font.fnt").Ok());
    EXPECT_EQ(ReadHostFile("My Fonts/Renamed Font.fnt"), "mine");
    EXPECT_FALSE(std::filesystem::exists(Start() / "My Fonts/My Font.fnt"));
    // Source and target name the same file apart from case. The target must not count as already
    // existing, or a change of case alone would be refused.
    EXPECT_TRUE(Dos().LongRename("my fonts\\renamed font.fnt", "My Fonts\\RENAMED Font.fnt").Ok());
    EXPECT_EQ(ReadHostFile("My Fonts/RENAMED Font.fnt"), "mine");
    // A target that belongs to another file is refused, not overwritten.
    EXPECT_EQ(Dos().LongRename("My Fonts\\a8.fnt", "My Fonts\\RENAMED Font.fnt").ErrorCode(),
              Error::AccessDenied);
    EXPECT_EQ(Dos().LongRename("My Fonts\\gone.fnt", "My Fonts\\x.fnt").ErrorCode(),
              Error::FileNotFound);
    // Renaming does not move files between drives, even though Z: can reach the same host disk.
    EXPECT_EQ(Dos().LongRename("My Fonts\\a8.fnt", "Z:\\a8.fnt").ErrorCode(), Error::NotSameDevice);
    EXPECT_EQ(ReadHostFile("My Fonts/a8.fnt"), "a8");

    MakeReadOnly(WriteHostFile("My Fonts/locked.fnt"));
    // On Linux, removing a file depends on the rights of its folder, not on those of the file, so
    // the DOS layer has to refuse read-only files itself.
    EXPECT_EQ(Dos().LongDelete("My Fonts\\locked.fnt").ErrorCode(), Error::AccessDenied);
    EXPECT_EQ(Dos().LongDelete("My Fonts").ErrorCode(), Error::AccessDenied);
    EXPECT_EQ(Dos().LongDelete("My Fonts\\gone.fnt").ErrorCode(), Error::FileNotFound);
    EXPECT_TRUE(Dos().LongDelete("my fonts\\renamed font.fnt").Ok());
    EXPECT_FALSE(std::filesystem::exists(Start() / "My Fonts/RENAMED Font.fnt"));
}

// The identity that tells another program's change is found by long paths as by 8.3 ones; each
// case twin is its own file.
TEST_F(LongNamesTest, IdentifiesAFileByItsLongOrShortPath) {
    // FONT.PSF is neither twin's exact name but the short name of Font.psf, while `font.psf` is an
    // exact match. Different inodes prove that two files were identified.
    const dos::Result<dos::FileIdentity> upper = Dos().Identify("twins\\FONT.PSF");
    const dos::Result<dos::FileIdentity> lower = Dos().Identify("twins\\font.psf");
    ASSERT_TRUE(upper.Ok());
    ASSERT_TRUE(lower.Ok());
    EXPECT_NE(upper->inode, lower->inode);
    EXPECT_TRUE(Dos().Identify("my fonts\\My Font.fnt").Ok());
    EXPECT_EQ(Dos().Identify("twins\\WIDE FONT.PSF").ErrorCode(), Error::FileNotFound);
    // A folder has no identity here and counts as not found, unlike in LongOpen, where it gives
    // AccessDenied.
    EXPECT_EQ(Dos().Identify("My Fonts").ErrorCode(), Error::FileNotFound);
}

TEST_F(LongNamesTest, LeavesTheShortNameServicesAsTheyWere) {
    dos::SearchRecord record;
    ASSERT_TRUE(Dos().FindFirst("CO*", attr::kDirectory, record).Ok());
    EXPECT_NE(record.name, "consolefonts");
    // `consolefonts` has 12 letters and is no 8.3 name, so the lookup already fails at the folder
    // and reports a missing path.
    EXPECT_EQ(Dos().Open("consolefonts\\Lat2-Terminus16.psf.gz", OpenMode::Read).ErrorCode(),
              Error::PathNotFound);
    // ExpandPath works on the text: it folds the case but keeps the blank and puts in no alias,
    // where LongFullPath would give the host spelling.
    EXPECT_EQ(Dos().ExpandPath("my fonts\\a8.fnt"), "C:\\MY FONTS\\A8.FNT");
}

}  // namespace

namespace {

TEST(LongWildcardTest, MatchesAnyRunAcrossDotsWithoutRegardToCase) {
    struct Case {
        std::string pattern;
        std::string name;
        bool matches;
    };
    // `*.*` also matches README, which has no dot, whereas `?` needs exactly one character, so
    // `?8.FNT` fails on `8.fnt`. A pattern must cover the whole name, so `*.gz` rejects
    // `x.gz.bak`. In `*a*b*c` against `xaxbxbxc` the stars take "x", "x" and "xbx"; without the
    // final c nothing fits.
    const Case cases[] = {
        {"*.psf.gz", "Lat2-Terminus16.psf.gz", true},
        {"*.psf.gz", "Lat2.psf", false},
        {"LAT2*", "Lat2-Terminus16.psf.gz", true},
        {"*.F*", "My Font.fnt", true},
        {"*.F*", "font.psf", false},
        {"*.*", "README", true},
        {"*.*", "a.b.c", true},
        {"*", ".", true},
        {"?8.FNT", "a8.fnt", true},
        {"?8.FNT", "8.fnt", false},
        {"*a*b*c", "xaxbxbxc", true},
        {"*a*b*c", "xaxbxbx", false},
        {"*.gz", "x.gz.bak", false},
        {"", "", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dos::MatchesLongWildcard(c.pattern, c.name), c.matches)
            << c.pattern << " " << c.name;
    }
}

}  // namespace
