/*
 * Checks MatchesWildcard with a table of patterns and names. Name and extension are matched as two
 * separate fields, with an overlong name in the pattern cut to eight characters. A lower-case
 * pattern matches an upper-case name.
 */
#include "platform/dos/wildcard.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct MatchCase {
    std::string pattern;
    std::string name;
    bool matches;
};

void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << '"' << c.pattern << "\" against \"" << c.name << '"';
}

class WildcardTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(WildcardTest, MatchesFieldByFieldAsDosDoes) {
    EXPECT_EQ(dos::MatchesWildcard(GetParam().pattern, GetParam().name), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, WildcardTest,
    ::testing::Values(MatchCase{"*.*", "FONT.FNT", true}, MatchCase{"*.*", "README", true},
                      MatchCase{"*.*", "..", true}, MatchCase{"*.F*", "FONT.FNT", true},
                      MatchCase{"*.F*", "FONT.F", true}, MatchCase{"*.F*", "FONT.SMP", false},
                      MatchCase{"*.F*", "FONT", false}, MatchCase{"*", "README", true},
                      MatchCase{"*", "FONT.FNT", false}, MatchCase{"A?C.FNT", "ABC.FNT", true},
                      MatchCase{"A?C.FNT", "AC.FNT", false}, MatchCase{"A?.FNT", "A.FNT", true},
                      MatchCase{"A?C.FNT", "ABCD.FNT", false},
                      MatchCase{"F*X.FNT", "FONT.FNT", true}, MatchCase{"*.fnt", "FONT.FNT", true},
                      MatchCase{"FONT.FNT", "FONT.FNT", true},
                      MatchCase{"FONT.FNT", "FONTS.FNT", false},
                      MatchCase{"FONT", "FONT.FNT", false}, MatchCase{"FONT.", "FONT", true},
                      MatchCase{"VERYLONGNAME.FNT", "VERYLONG.FNT", true},
                      MatchCase{"????????.???", "MYD833~1.FNT", true}, MatchCase{"*.*", ".", true},
                      MatchCase{"*.FNT", "..", false}));

}  // namespace
