// The file dialog's answer: the full path a typed or picked name stands for, and the names it
// refuses.
#include <array>
#include <regex>
#include <string>
#include <vector>

#include "file_chooser_fixture.h"
#include "platform/pc/cp866.h"
#include "platform/toolkit/key_codes.h"
#include "ui/commands.h"

namespace choosertest {
namespace {

class FileChooserNamesTest : public FileChooserTest {
  protected:
    FileChooserNamesTest() {
        MakeFile("a.fnt");
        MakeFile("sub/s.fnt");
        MakeFile("My Font.fnt");
        MakeFile("Lat2-Terminus16.psf.gz");
        MakeFile("b8.f16");
        MakeFile("b8.fnt");
    }
};

struct ChosenCase {
    const char* wildcard;
    const char* typed;
    const char* name;
};

// Existing names come back as DOS shows them (8.3 names upper-cased, long names as on disk); a
// name without a dot that names nothing takes the extension of the one file it names under the
// wildcard, else the fixed extension of a single wildcard, else it stays as typed.
TEST_F(FileChooserNamesTest, TypedNameBecomesAFullPathByLongNames) {
    constexpr const char* kFonts = "*.F*;*.PSF*;*.GZ";
    const ChosenCase cases[] = {
        {"*.FNT", "x.fnt", "C:\\X.FNT"},
        {"*.FNT", "a.fnt", "C:\\A.FNT"},
        {"*.FNT", "sub\\x", "C:\\SUB\\X.FNT"},
        {"*.FNT", "\\SUB\\..\\Q.BIN", "C:\\Q.BIN"},
        {"*.FNT", "  my.bin  ", "C:\\MY.BIN"},
        {"*.FNT", "MYFONT", "C:\\MYFONT.FNT"},
        {"*.psf.gz", "new", "C:\\new.psf.gz"},
        {"*.F*", "MYFONT", "C:\\MYFONT"},
        {"*.*", "MYFONT", "C:\\MYFONT"},
        {"*.F*", "a", "C:\\A.FNT"},
        {"*.F*", "b8", "C:\\B8"},
        {"*.FNT", "b8", "C:\\B8.FNT"},
        {"*.FNT", "X.;,", "C:\\X.;,"},
        {kFonts, "lat2-terminus16.psf.gz", "C:\\Lat2-Terminus16.psf.gz"},
        {kFonts, "lat2-terminus16", "C:\\Lat2-Terminus16.psf.gz"},
        {kFonts, "My Font.fnt", "C:\\My Font.fnt"},
        {kFonts, "  my font  ", "C:\\My Font.fnt"},
        {kFonts, "New Font.psf", "C:\\New Font.psf"},
        {kFonts, "sub\\s.fnt", "C:\\SUB\\S.FNT"},
    };
    for (const ChosenCase& row : cases) {
        SCOPED_TRACE(std::string(row.wildcard) + " " + row.typed);
        const Outcome outcome = Run(row.wildcard, {row.typed, tk::kKeyEnter});
        EXPECT_TRUE(outcome.answered);
        EXPECT_EQ(outcome.answer, korvelin::CmdOk);
        EXPECT_EQ(outcome.name, row.name);
    }
}

TEST_F(FileChooserNamesTest, NameWithoutExtensionUnderStarDotStarCreatesAFileWithoutOne) {
    const Outcome outcome = Run("*.*", {"MYFONT", tk::kKeyEnter});
    const dos::Result<dos::Handle> created = dos->LongCreate(outcome.name);
    ASSERT_TRUE(created.Ok());
    ASSERT_TRUE(dos->Close(*created).Ok());
    EXPECT_TRUE(std::filesystem::is_regular_file(temp.Path() / "start" / "myfont"));
}

struct RefusedCase {
    const char* typed;
    const char* message;
};

// Each refusal keeps the dialog open on the name line once the box is closed.
TEST_F(FileChooserNamesTest, NamesThatAreNoFileNamesAreRefused) {
    const RefusedCase cases[] = {
        {"A|B", "Неверное имя файла."},       {"SUB\\A\"B.FNT", "Неверное имя файла."},
        {"A<1>.FNT", "Неверное имя файла."},  {"NOPE\\X.FNT", "Неверное имя файла."},
        {"Q:\\X.FNT", "Неверное имя файла."},
    };
    for (const RefusedCase& row : cases) {
        SCOPED_TRACE(row.typed);
        const Outcome outcome = Run("*.FNT", {row.typed, tk::kKeyEnter, tk::kKeyEsc});
        EXPECT_FALSE(outcome.answered);
        EXPECT_TRUE(ShowedMessage(row.message));
        EXPECT_TRUE(NameLineFocused());
        EXPECT_EQ(NameLineText(), row.typed);
    }
}

TEST_F(FileChooserNamesTest, EmptyNameTakesTheUserToTheList) {
    const Outcome outcome = Run("*.FNT", {"   ", tk::kKeyEnter});
    EXPECT_FALSE(outcome.answered);
    EXPECT_TRUE(ListFocused());
    EXPECT_EQ(chooser->Directory(), "C:\\");
    EXPECT_EQ(NameLineText(), "A.FNT");
    EXPECT_FALSE(ShowedMessage("Неверное"));
}

// Four directories of 50 characters make a current directory of 207; a name that would make the
// path longer than 255 characters, or a directory whose path with the wildcard would, is refused
// as too long and never cut.
TEST_F(FileChooserNamesTest, PathsLongerThan255CharactersAreRefusedAsTooLong) {
    std::string host;
    std::string deep = "C:\\";
    for (char letter : {'a', 'b', 'c', 'd'}) {
        const std::string component = std::string(1, letter) + std::string(49, 'x');
        host += component + "/";
        deep += component + "\\";
    }
    ASSERT_EQ(deep.size(), 207u);
    MakeFile(host + "dir8/a.fnt");
    MakeDirectory(host + std::string(46, 'y'));
    const std::string name48 = std::string(44, 'n') + ".fnt";

    const Outcome fits =
        Run("*.FNT", {"\\", deep.substr(3).c_str(), name48.c_str(), tk::kKeyEnter});
    EXPECT_EQ(fits.answer, korvelin::CmdOk);
    EXPECT_EQ(fits.name, deep + name48);
    EXPECT_EQ(fits.name.size(), 255u);

    const std::string name49 = "m" + name48;
    const Outcome longer =
        Run("*.FNT", {"\\", deep.substr(3).c_str(), name49.c_str(), tk::kKeyEnter, tk::kKeyEsc});
    EXPECT_FALSE(longer.answered);
    EXPECT_TRUE(ShowedMessage("Слишком длинное имя."));

    const std::string intoLong = "\\" + deep.substr(3) + std::string(46, 'y');
    const Outcome refused = Run("*.FNT", {intoLong.c_str(), tk::kKeyEnter, tk::kKeyEsc});
    EXPECT_FALSE(refused.answered);
    EXPECT_TRUE(ShowedMessage("Слишком длинное имя."));
}

// A long host name is listed by its name on disk, cut and marked where it is wider than its
// column, and choosing it reaches that file; a name the code page cannot show is listed and
// chosen by its alias.
TEST_F(FileChooserNamesTest, LongHostNamesAreListedAndChosenByTheirNames) {
    MakeFile("my-long-font.fnt", "long");
    MakeFile("\xCE\xB1\xCE\xB2.fnt", "greek");
    Run("*.FNT", {});
    const std::vector<std::string> items = ListItems();
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0], "A.FNT");
    EXPECT_EQ(items[1], "B8.FNT");
    EXPECT_EQ(items[2], "My Font.fnt");
    EXPECT_TRUE(std::regex_match(items[3], std::regex("__[0-9A-F]{4}~1\\.FNT"))) << items[3];
    EXPECT_EQ(items[4], "my-long-font\x10");
    EXPECT_EQ(items[5], "SUB\\");

    for (const int down : {3, 4}) {
        Keys keys{tk::kKeyTab};
        for (int i = 0; i < down; ++i) {
            keys.push_back(tk::kKeyDown);
        }
        keys.push_back(tk::kKeyEnter);
        const Outcome outcome = Run("*.FNT", keys);
        EXPECT_EQ(outcome.answer, korvelin::CmdOk);
        const dos::Result<dos::Handle> opened = dos->LongOpen(outcome.name, dos::OpenMode::Read);
        ASSERT_TRUE(opened.Ok()) << outcome.name;
        std::array<std::uint8_t, 8> bytes{};
        EXPECT_EQ(dos->Read(*opened, bytes).Value(), down == 3 ? 5u : 4u) << outcome.name;
        EXPECT_TRUE(dos->Close(*opened).Ok());
    }
}

}  // namespace
}  // namespace choosertest
