/*
 * Draws a static text in a view of 10 by 4 cells at the desktop's corner and compares the four
 * screen rows with those listed in each case. The expected rows are padded to the full width, so
 * they also check that the view blanks the cells its text does not reach.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/toolkit/static_text.h"
#include "toolkit_fixture.h"

namespace tktest {
namespace {

struct WrapCase {
    const char* name;
    std::string text;
    std::vector<std::string> rows;  // the four rows of a view 10 wide
};

// Googletest finds this overload through the namespace of WrapCase and prints the case name when a
// test fails.
void PrintTo(const WrapCase& wrap, std::ostream* os) {
    *os << wrap.name;
}

class StaticTextTest : public ToolkitTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(StaticTextTest, LinesBreakAtCharacter13AndWrapAtTheWidth) {
    Desktop().Insert(std::make_unique<tk::StaticText>(tk::Rect(0, 0, 10, 4), GetParam().text));
    std::vector<std::string> rows;
    for (int row = 0; row < 4; ++row) {
        rows.push_back(Row(row, 0, 10));
    }
    EXPECT_EQ(rows, GetParam().rows);
}

const std::string kBlank(10, ' ');

// A wrap falls at the last blank that fits: "one two three" needs 13 cells, so "three" moves down,
// where "three four" fills exactly 10. Centring rounds the left margin down: "abc" leaves 7 cells,
// 3 before and 4 after. The "\x03" literals stand apart because a following "a" would be read as
// another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Texts, StaticTextTest,
    ::testing::Values(
        WrapCase{"WordsWrapAtTheWidth",
                 "one two three four",
                 {"one two   ", "three four", kBlank, kBlank}},
        WrapCase{"CharacterThirteenBreaksTheLine",
                 "ab\rcd",
                 {"ab        ", "cd        ", kBlank, kBlank}},
        WrapCase{"ALineFeedAfterTheBreakIsDropped",
                 "ab\r\ncd",
                 {"ab        ", "cd        ", kBlank, kBlank}},
        WrapCase{"AnEmptyLineStaysEmpty", "ab\r\rcd", {"ab        ", kBlank, "cd        ", kBlank}},
        WrapCase{
            "LeadingBlanksOfALineStay", " one\r two", {" one      ", " two      ", kBlank, kBlank}},
        WrapCase{"BlanksAtAWrapAreDropped",
                 "abcde     fgh",
                 {"abcde     ", "fgh       ", kBlank, kBlank}},
        WrapCase{"AWordLongerThanTheWidthIsCut",
                 "abcdefghijklmno",
                 {"abcdefghij", "klmno     ", kBlank, kBlank}},
        WrapCase{"CharacterThreeCentresTheLine",
                 "\x03"
                 "abc\rde",
                 {"   abc    ", "de        ", kBlank, kBlank}},
        WrapCase{"ACentredParagraphStaysCentredWhenItWraps",
                 "\x03"
                 "abcd efgh ij",
                 {"abcd efgh ", "    ij    ", kBlank, kBlank}},
        WrapCase{"WhatDoesNotFitIsNotShown",
                 "1\r2\r3\r4\r5",
                 {"1         ", "2         ", "3         ", "4         "}}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tktest
