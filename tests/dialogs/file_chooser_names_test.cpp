// The file dialog's answer: the full path a typed or picked name stands for, and the names it
// refuses.
#include <array>
#include <regex>
#include <string>
#include <vector>

#include "app/commands.h"
#include "file_chooser_fixture.h"
#include "platform/pc/cp866.h"
#include "platform/toolkit/key_codes.h"

namespace choosertest {
namespace {

class FileChooserNamesTest : public FileChooserTest {
  protected:
    FileChooserNamesTest() {
        MakeFile("a.fnt");
        MakeFile("sub/s.fnt");
    }
};

struct ChosenCase {
    const char* wildcard;
    const char* typed;
    const char* name;
};

// A name without an extension takes the wildcard's, less its "?" and "*"; a lone dot left over
// means no extension to DOS.
TEST_F(FileChooserNamesTest, TypedNameBecomesAFullUpperCasePath) {
    const ChosenCase cases[] = {
        {"*.FNT", "x.fnt", "C:\\X.FNT"},       {"*.FNT", "a.fnt", "C:\\A.FNT"},
        {"*.FNT", "sub\\x", "C:\\SUB\\X.FNT"}, {"*.FNT", "\\SUB\\..\\Q.BIN", "C:\\Q.BIN"},
        {"*.FNT", "  my.bin  ", "C:\\MY.BIN"}, {"*.FNT", "MYFONT", "C:\\MYFONT.FNT"},
        {"*.F*", "MYFONT", "C:\\MYFONT.F"},    {"*.F??", "MYFONT", "C:\\MYFONT.F"},
        {"*.*", "MYFONT", "C:\\MYFONT."},      {"*.FNT", "MYFONT.", "C:\\MYFONT."},
        {"*.FNT", "X.;,", "C:\\X.;,"},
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
    const dos::Result<dos::Handle> created = dos->Create(outcome.name);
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
        {"A B", "Неверное имя файла."},
        {"SUB\\A B.FNT", "Неверное имя файла."},
        {"A;B", "Неверное имя файла."},
        {"A[1].FNT", "Неверное имя файла."},
        {"ABCDEFGHI+.FNT", "Неверное имя файла."},
        {"NOPE\\X.FNT", "Неверное имя файла."},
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

// Seven directories of eight letters make a current directory of 66 characters; a name that
// would make the path longer than 79 characters, or a directory whose path with the wildcard
// would, is refused and never cut.
TEST_F(FileChooserNamesTest, PathsLongerThan79CharactersAreRefused) {
    std::string host = "l1234567/l2234567/l3234567/l4234567/l5234567/l6234567/l7234567";
    MakeFile(host + "/dir8/a.fnt");
    MakeDirectory(host + "/longdir8");
    const std::string deep =
        "C:\\L1234567\\L2234567\\L3234567\\L4234567\\L5234567\\L6234567\\L7234567\\";
    ASSERT_EQ(deep.size(), 66u);
    ASSERT_TRUE(dos->ChangeDirectory(deep).Ok());

    const Outcome fits = Run("*.FNT", {"DIR8\\ABCD.FNT", tk::kKeyEnter});
    EXPECT_EQ(fits.answer, korvelin::CmdOk);
    EXPECT_EQ(fits.name, deep + "DIR8\\ABCD.FNT");
    EXPECT_EQ(fits.name.size(), 79u);

    const Outcome longer = Run("*.FNT", {"DIR8\\ABCDE.FNT", tk::kKeyEnter, tk::kKeyEsc});
    EXPECT_FALSE(longer.answered);
    EXPECT_TRUE(ShowedMessage("Неверное имя файла."));

    const Outcome entered = Run("*.FNT", {"DIR8", tk::kKeyEnter});
    EXPECT_FALSE(entered.answered);
    EXPECT_EQ(chooser->Directory(), deep + "DIR8\\");

    // LONGDIR8\*.FNT from the list, and typed.
    for (const Keys& keys : {Keys{tk::kKeyTab, tk::kKeyDown, tk::kKeyEnter, tk::kKeyEsc},
                             Keys{"LONGDIR8", tk::kKeyEnter, tk::kKeyEsc}}) {
        const Outcome refused = Run("*.FNT", keys);
        EXPECT_FALSE(refused.answered);
        EXPECT_TRUE(ShowedMessage("Неверное устройство или каталог."));
        EXPECT_EQ(chooser->Directory(), deep);
    }
}

// A long host name is listed under its 8.3 alias, and choosing the alias reaches that file.
TEST_F(FileChooserNamesTest, LongHostNameIsListedAndChosenByItsAlias) {
    MakeFile("my-long-font.fnt", "long");
    Run("*.FNT", {});
    const std::vector<std::string> items = ListItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], "A.FNT");
    EXPECT_TRUE(std::regex_match(items[1], std::regex("MY[0-9A-F]{4}~1\\.FNT"))) << items[1];

    const Outcome outcome = Run("*.FNT", {tk::kKeyTab, tk::kKeyDown, tk::kKeyEnter});
    EXPECT_EQ(outcome.answer, korvelin::CmdOk);
    EXPECT_EQ(outcome.name, "C:\\" + items[1]);
    const dos::Result<dos::Handle> opened = dos->Open(outcome.name, dos::OpenMode::Read);
    ASSERT_TRUE(opened.Ok());
    std::array<std::uint8_t, 8> bytes{};
    EXPECT_EQ(dos->Read(*opened, bytes).Value(), 4u);
    EXPECT_TRUE(dos->Close(*opened).Ok());
}

}  // namespace
}  // namespace choosertest
