/*
 * Tests two ways of arriving at DOS 8.3 names. NormalizeComponent takes one path component and
 * either folds and cuts it or returns nothing. AssignShortNames takes the list of host names in a
 * directory and pairs them with DOS names, making an alias with ~ and a number where a name does
 * not fit or is already taken. Host names are UTF-8 while DOS names are CP866, so the tests
 * convert before comparing.
 */
#include "platform/dos/short_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/pc/cp866.h"

namespace {

using namespace cp866::literals;

struct ComponentCase {
    std::string component;
    std::optional<std::string> normal;
};

void PrintTo(const ComponentCase& c, std::ostream* os) {
    *os << '"' << c.component << '"';
}

class NormalizeComponentTest : public ::testing::TestWithParam<ComponentCase> {};

TEST_P(NormalizeComponentTest, GivesTheEightThreeNameOrNothing) {
    EXPECT_EQ(dos::NormalizeComponent(GetParam().component), GetParam().normal);
}

// Overlong fields are cut, not refused: VERYLONGNAME.FNTX gives VERYLONG.FNT. A single closing dot
// is dropped, whereas a second dot, an empty name, a blank, a wildcard or a control character
// gives nullopt.
INSTANTIATE_TEST_SUITE_P(
    Names, NormalizeComponentTest,
    ::testing::Values(ComponentCase{"MYFONT.FNT", "MYFONT.FNT"},
                      ComponentCase{"myfont.fnt", "MYFONT.FNT"}, ComponentCase{"MYFONT.", "MYFONT"},
                      ComponentCase{"MYFONT", "MYFONT"},
                      ComponentCase{"VERYLONGNAME.FNTX", "VERYLONG.FNT"},
                      ComponentCase{"MY~1.F", "MY~1.F"},
                      ComponentCase{std::string("шрифт.fnt"_866), std::string("ШРИФТ.FNT"_866)},
                      ComponentCase{"A.B.C", std::nullopt}, ComponentCase{"A.FNT.X", std::nullopt},
                      ComponentCase{".FNT", std::nullopt}, ComponentCase{"", std::nullopt},
                      ComponentCase{"A B.FNT", std::nullopt}, ComponentCase{"A+B", std::nullopt},
                      ComponentCase{"NAME.F;T", std::nullopt}, ComponentCase{"*.FNT", std::nullopt},
                      ComponentCase{"A?.FNT", std::nullopt}, ComponentCase{"TAB\t", std::nullopt}));

struct AliasCase {
    std::vector<std::string> hostNames;
    std::string hostName;
    std::string dosName;  // UTF-8 for readability
};

void PrintTo(const AliasCase& c, std::ostream* os) {
    *os << '"' << c.hostName << '"';
}

class AssignShortNamesTest : public ::testing::TestWithParam<AliasCase> {};

TEST_P(AssignShortNamesTest, SeesEveryHostNameThroughAnEightThreeName) {
    const std::vector<dos::NamePair> pairs = dos::AssignShortNames(GetParam().hostNames);
    const auto found = std::find_if(pairs.begin(), pairs.end(), [&](const dos::NamePair& p) {
        return p.hostName == GetParam().hostName;
    });
    // This has to be an ASSERT: the next line dereferences found, which is not allowed for end().
    ASSERT_NE(found, pairs.end());
    EXPECT_EQ(cp866::ToUtf8(found->dosName), GetParam().dosName);
}

// An alias here is at most two usable characters of the name, four hexadecimal digits, ~ and a
// number, then up to three characters of extension: .bashrc gives BA, 68CA and ~1, and "..." has
// no usable character at all. Unlike a component given to NormalizeComponent, font.fnt2 is not
// simply cut to FONT.FNT but gets an alias.
INSTANTIATE_TEST_SUITE_P(
    Names, AssignShortNamesTest,
    ::testing::Values(
        AliasCase{{"font.fnt"}, "font.fnt", "FONT.FNT"}, AliasCase{{"README"}, "README", "README"},
        AliasCase{{"шрифт.fnt"}, "шрифт.fnt", "ШРИФТ.FNT"},
        AliasCase{{"my-long-font-name.fnt"}, "my-long-font-name.fnt", "MYD833~1.FNT"},
        AliasCase{{"archive.tar.gz"}, "archive.tar.gz", "ARB129~1.GZ"},
        AliasCase{{"x.fnt.bak"}, "x.fnt.bak", "XFD322~1.BAK"},
        AliasCase{{"font.fnt2"}, "font.fnt2", "FOEB2C~1.FNT"},
        AliasCase{{"очень-длинное-имя.fnt"}, "очень-длинное-имя.fnt", "ОЧ01D5~1.FNT"},
        AliasCase{{".bashrc"}, ".bashrc", "BA68CA~1"},
        AliasCase{{"a b.fnt"}, "a b.fnt", "ABA8D5~1.FNT"},
        AliasCase{{"a+b.fnt"}, "a+b.fnt", "A_7019~1.FNT"},
        AliasCase{{"ab€.fnt"}, "ab€.fnt", "AB6901~1.FNT"}, AliasCase{{"..."}, "...", "16DA~1"},
        // Of names that fold together the first in byte order keeps the name.
        AliasCase{{"foo.fnt", "FOO.FNT"}, "FOO.FNT", "FOO.FNT"},
        AliasCase{{"foo.fnt", "FOO.FNT"}, "foo.fnt", "FOD599~1.FNT"},
        AliasCase{{"foo.fnt", "Foo.Fnt"}, "Foo.Fnt", "FOO.FNT"},
        // A host name that looks like an alias keeps it; the alias moves on.
        AliasCase{
            {"my-long-font-name.fnt", "MYD833~1.FNT"}, "my-long-font-name.fnt", "MYD833~2.FNT"}));

TEST(AssignShortNames, AnAliasStaysWhileOtherLongNamesComeAndGo) {
    const std::string name = "korvelin-test-abc123";
    // Both returns of the lambda have to deduce the same type, hence std::string() and not "".
    const auto aliasAmong = [&](std::vector<std::string> names) {
        for (const dos::NamePair& pair : dos::AssignShortNames(std::move(names))) {
            if (pair.hostName == name)
                return pair.dosName;
        }
        return std::string();
    };
    const std::string alone = aliasAmong({name});
    // The neighbours share the prefix and sort on both sides of the name, so numbering by position
    // in the list would show up as a changed alias.
    EXPECT_EQ(aliasAmong({"korvelin-test-000000", name, "korvelin-test-zzzzzz"}), alone);
    EXPECT_EQ(aliasAmong({"korvelin-test-aaaaaa", "korvelin-test-abc12", name}), alone);
}

TEST(AssignShortNames, GivesEveryNameOfACrowdedDirectoryADifferentName) {
    std::vector<std::string> names;
    // The long names share their first two letters and the extension, so only the digits and the
    // number can tell their aliases apart. SHORT0 to SHORT999 fit into eight characters; from
    // SHORT1000 on these names need an alias too.
    for (int i = 0; i < 2000; ++i) {
        names.push_back("long-font-name-" + std::to_string(i) + ".fnt");
        names.push_back("SHORT" + std::to_string(i));
    }
    std::vector<std::string> dosNames;
    for (const dos::NamePair& pair : dos::AssignShortNames(names)) {
        EXPECT_TRUE(dos::IsShortName(pair.dosName)) << pair.hostName << " -> " << pair.dosName;
        dosNames.push_back(pair.dosName);
    }
    std::sort(dosNames.begin(), dosNames.end());
    EXPECT_EQ(std::adjacent_find(dosNames.begin(), dosNames.end()), dosNames.end());
}

}  // namespace
