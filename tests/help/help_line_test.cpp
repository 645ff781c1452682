// Expanding the stored lines of the help text into the characters the window shows.
#include "help/help_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvelin {
namespace {

// A stored line and the bytes it must expand to.
struct LineCase {
    const char* name;
    std::string stored;
    std::string shown;
};

TEST(ExpandHelpLineTest, ExpandsEachCodeAndStopsAtTheEndOfTheLine) {
    // Strings with a zero byte are built with an explicit length, since they would otherwise end
    // there. Some literals are split because a hex escape would swallow a following letter such as
    // "b". A code below 20h other than 01 and 1F gives that many blanks: 1E gives 30. The result
    // stops at 255 bytes, so after 250 characters 5 of those 30 blanks remain. A code whose
    // operands are cut off adds nothing and keeps the text before it.
    const std::vector<LineCase> cases = {
        {"empty line", "", ""},
        {"plain text keeps every byte from 20h up", "Ab ~\x7F\xD6\xFF", "Ab ~\x7F\xD6\xFF"},
        {"end mark", "\x1F\x20\x3B\xD8\xD9", std::string(59, ' ') + "\xD8\xD9"},
        {"rule line", "\x1F\xD6\x3D", std::string(61, '\xD6')},
        {"literal small arrow", "\x01\x11", "\x11"},
        {"literal of an escape code", std::string("\x01\x1F\x01\x01", 4), "\x1F\x01"},
        {"literal zero", std::string("a\x01\0b", 4), std::string("a\0b", 3)},
        {"runs of blanks",
         "a\x02"
         "b\x1E"
         "c",
         "a  b" + std::string(30, ' ') + "c"},
        {"zero blanks", std::string("a\0b", 3), "ab"},
        {"zero copies",
         std::string("a\x1F"
                     "x\0b",
                     5),
         "ab"},
        {"a lone mark", "~", "~"},
        {"literal cut at the end", "ab\x01", "ab"},
        {"repeat without its count",
         "ab\x1F"
         "x",
         "ab"},
        {"repeat without operands", "ab\x1F", "ab"},
        {"runs add up to at most 255",
         "\x1F"
         "a\xFF\x1F"
         "b\x10",
         std::string(255, 'a')},
        {"blanks past 255 are cut",
         std::string(250, 'x') + "\x1E"
                                 "y",
         std::string(250, 'x') + std::string(5, ' ')},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ExpandHelpLine(c.stored), c.shown);
    }
}

}  // namespace
}  // namespace korvelin
