// The file dialog's list: what it shows of a directory, in which order, and how the user browses.
#include <algorithm>
#include <string>
#include <vector>

#include "file_chooser_fixture.h"
#include "platform/pc/cp866.h"
#include "platform/toolkit/key_codes.h"
#include "ui/commands.h"

namespace choosertest {
namespace {

using Items = std::vector<std::string>;

class FileChooserListTest : public FileChooserTest {
  protected:
    // C:\ holds A.FNT and SUB, SUB holds S.FNT.
    void MakeSmallTree() {
        MakeFile("a.fnt");
        MakeFile("sub/s.fnt");
    }
};

struct PlacedText {
    int row;
    int column;
    const char* text;
};

// Centred on the desktop: the title bar on row 4, the labels above their controls, the buttons
// on the bottom frame row.
TEST_F(FileChooserListTest, ControlsStandInTheirPlaces) {
    MakeSmallTree();
    Run("*.FNT", {});
    const PlacedText texts[] = {
        {4, 48, "ЗАГPУЗКА ФОНТА  "}, {6, 18, " Имя файла "}, {9, 18, " Файлы текущего каталога "},
        {10, 18, " A.FNT  "},        {20, 45, " Готово "},   {20, 55, " Откат "},
    };
    for (const PlacedText& placed : texts) {
        SCOPED_TRACE(placed.text);
        const std::size_t width = cp866::FromUtf8(placed.text).value_or("").size();
        EXPECT_EQ(Text(placed.row, placed.column, static_cast<int>(width)), placed.text);
    }
}

struct ListingCase {
    const char* wildcard;
    Items items;
};

// Ten files, two directories and ".." below a root: the list flows from the first column into
// the second; hidden entries never show.
TEST_F(FileChooserListTest, FilesThenDirectoriesThenParentInThreeColumns) {
    for (const char* name : {"b.fnt", "a.txt", "c", "я.fnt", "f1.fnt", "f2.fnt", "f3.fnt", "f4.fnt",
                             "f5.fnt", "f6.fnt", ".dot.fnt", "sub/x.fnt", ".git/x"}) {
        MakeFile(std::string("tree/") + name);
    }
    MakeDirectory("tree/abc");
    ASSERT_TRUE(dos->ChangeDirectory("C:\\TREE").Ok());

    const ListingCase cases[] = {
        {"*.*",
         {"A.TXT", "B.FNT", "C", "F1.FNT", "F2.FNT", "F3.FNT", "F4.FNT", "F5.FNT", "F6.FNT",
          "Я.FNT", "ABC\\", "SUB\\", "..\\"}},
        {"*.FNT",
         {"B.FNT", "F1.FNT", "F2.FNT", "F3.FNT", "F4.FNT", "F5.FNT", "F6.FNT", "Я.FNT", "ABC\\",
          "SUB\\", "..\\"}},
        // "*" matches long names whole, dots included; directories show whatever the mask.
        {"*",
         {"A.TXT", "B.FNT", "C", "F1.FNT", "F2.FNT", "F3.FNT", "F4.FNT", "F5.FNT", "F6.FNT",
          "Я.FNT", "ABC\\", "SUB\\", "..\\"}},
        {"*.TXT;C;*.fnt",
         {"A.TXT", "B.FNT", "C", "F1.FNT", "F2.FNT", "F3.FNT", "F4.FNT", "F5.FNT", "F6.FNT",
          "Я.FNT", "ABC\\", "SUB\\", "..\\"}},
    };
    for (const ListingCase& row : cases) {
        SCOPED_TRACE(row.wildcard);
        Run(row.wildcard, {});
        EXPECT_EQ(ListItems(), row.items);
    }
    Run("*.*", {});
    EXPECT_EQ(ListRow(0), (Items{"A.TXT", "Я.FNT", ""}));
    EXPECT_EQ(ListRow(3), (Items{"F1.FNT", "..\\", ""}));
}

TEST_F(FileChooserListTest, RootHasNoParentEntry) {
    MakeSmallTree();
    Run("*.FNT", {});
    EXPECT_EQ(ListItems(), (Items{"A.FNT", "SUB\\"}));
    EXPECT_EQ(chooser->Directory(), "C:\\");
}

// The name line starts empty; while the list has the focus it follows the focused entry.
TEST_F(FileChooserListTest, NameLineFollowsTheListOnlyWhileTheListHasTheFocus) {
    MakeSmallTree();
    Run("*.FNT", {});
    EXPECT_EQ(NameLineText(), "");
    Run("*.FNT", {tk::kKeyTab, tk::kKeyDown});
    EXPECT_EQ(NameLineText(), "SUB\\*.FNT");
    Run("*.FNT", {tk::kKeyTab, tk::kKeyDown, tk::kKeyUp});
    EXPECT_EQ(NameLineText(), "A.FNT");
}

TEST_F(FileChooserListTest, EnterOnADirectoryEntersItAndEnterOnParentComesBack) {
    MakeSmallTree();
    const Outcome inside = Run("*.FNT", {tk::kKeyTab, tk::kKeyDown, tk::kKeyEnter});
    EXPECT_FALSE(inside.answered);
    EXPECT_EQ(chooser->Directory(), "C:\\SUB\\");
    EXPECT_EQ(chooser->Wildcard(), "*.FNT");
    EXPECT_EQ(ListItems(), (Items{"S.FNT", "..\\"}));
    EXPECT_TRUE(ListFocused());
    EXPECT_EQ(NameLineText(), "S.FNT");

    Run("*.FNT", {tk::kKeyTab, tk::kKeyDown, tk::kKeyEnter, tk::kKeyDown, tk::kKeyEnter});
    EXPECT_EQ(chooser->Directory(), "C:\\");
    EXPECT_EQ(ListItems(), (Items{"A.FNT", "SUB\\"}));
}

// The caller keeps the dialog and reads the wildcard the user left it with, whatever the answer.
TEST_F(FileChooserListTest, TypedWildcardChangesTheListAndKeepsTheDirectory) {
    for (const char* name : {"sub/a.fnt", "sub/s.smp", "sub/t.smp", "other/o.txt"}) {
        MakeFile(name);
    }
    ASSERT_TRUE(dos->ChangeDirectory("C:\\SUB").Ok());
    const Outcome typed = Run("*.F*", {"*.smp", tk::kKeyEnter});
    EXPECT_FALSE(typed.answered);
    EXPECT_EQ(ListItems(), (Items{"S.SMP", "T.SMP", "..\\"}));
    EXPECT_EQ(chooser->Directory(), "C:\\SUB\\");
    EXPECT_EQ(chooser->Wildcard(), "*.smp");
    EXPECT_TRUE(ListFocused());

    const Outcome cancelled = Run("*.F*", {"*.SMP", tk::kKeyEnter, tk::kKeyEsc});
    EXPECT_EQ(cancelled.answer, korvelin::CmdCancel);
    EXPECT_EQ(cancelled.name, "");
    EXPECT_EQ(chooser->Wildcard(), "*.SMP");

    Run("*.F*", {"C:\\OTHER\\*.TXT", tk::kKeyEnter});
    EXPECT_EQ(ListItems(), (Items{"O.TXT", "..\\"}));
    EXPECT_EQ(chooser->Directory(), "C:\\OTHER\\");
    EXPECT_EQ(chooser->Wildcard(), "*.TXT");
}

// A directory or drive that cannot be browsed is refused with a message; the list and the
// browsed directory stay, and the user is back on the name line. The drives are C: and Z:.
TEST_F(FileChooserListTest, DirectoryOrDriveThatCannotBeBrowsedIsRefused) {
    MakeSmallTree();
    for (const char* typed :
         {"C:\\NOPE\\*.*", "NOPE\\", "A:", "B:\\*.FNT", "D:", "Y:\\", "S*\\*.FNT", "A.FNT\\"}) {
        SCOPED_TRACE(typed);
        const Outcome outcome = Run("*.FNT", {typed, tk::kKeyEnter, tk::kKeyEsc});
        EXPECT_FALSE(outcome.answered);
        EXPECT_TRUE(ShowedMessage("Неверное устройство или каталог."));
        EXPECT_EQ(ListItems(), (Items{"A.FNT", "SUB\\"}));
        EXPECT_EQ(chooser->Directory(), "C:\\");
        EXPECT_EQ(chooser->Wildcard(), "*.FNT");
        EXPECT_TRUE(NameLineFocused());
    }
}

// Browsing never moves DOS: its current drive and the current directory of every drive stay.
TEST_F(FileChooserListTest, BrowsesZAndBackWithoutChangingDosCurrentDirectory) {
    MakeSmallTree();
    ASSERT_TRUE(dos->ChangeDirectory("C:\\SUB").Ok());
    Run("*.FNT", {"z:", tk::kKeyEnter});
    EXPECT_EQ(chooser->Directory(), "Z:\\");
    const Items root = ListItems();
    EXPECT_EQ(std::count(root.begin(), root.end(), "..\\"), 0);

    // From Z:\ back to the root of C: (C: alone is its current directory, C:\SUB), and from
    // there into SUB through the list.
    const Outcome back = Run("*.FNT", {"Z:\\", tk::kKeyEnter, tk::kKeyShiftTab, "C:..",
                                       tk::kKeyEnter, tk::kKeyDown, tk::kKeyEnter, tk::kKeyEsc});
    EXPECT_EQ(back.answer, korvelin::CmdCancel);
    EXPECT_EQ(chooser->Directory(), "C:\\SUB\\");
    EXPECT_EQ(dos->CurrentDrive(), 2);
    EXPECT_EQ(dos->CurrentDirectory().Value(), "C:\\SUB");
    EXPECT_EQ(dos->CurrentDirectory(26).Value(), "Z:\\");
}

}  // namespace
}  // namespace choosertest
