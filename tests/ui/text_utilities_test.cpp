/*
 * Checks the text helpers against tables of inputs and expected strings. Each test walks its own
 * table and puts the input into the failure trace, so one failing row can be told from the others.
 * The tables lean on the edges: width 0, text longer than the width, and the limits of the integer
 * types.
 */
#include "ui/text_utilities.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace korvelin {
namespace {

TEST(PadText, FillsUpOrCutsToExactlyTheWidth) {
    struct Case {
        std::string text;
        char fill;
        std::uint8_t width;
        std::string expected;
    };
    // The width is exact here, unlike in the number functions: 3 characters in a width of 70 get
    // 67 fill characters, and 6 in a width of 4 lose their last two. Width 255 is the largest that
    // fits the parameter's type.
    const Case cases[] = {
        {"abc", '\xC4', 70, "abc" + std::string(67, '\xC4')},
        {"abcdef", ' ', 4, "abcd"},
        {"abcdef", ' ', 0, ""},
        {"", '*', 3, "***"},
        {"abc", '.', 3, "abc"},
        {std::string(300, 'x'), ' ', 255, std::string(255, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\", width " + std::to_string(c.width));
        EXPECT_EQ(PadText(c.text, c.fill, c.width), c.expected);
    }
}

TEST(WordToText, RightAlignsWithoutCutting) {
    struct Case {
        std::uint16_t value;
        std::uint8_t width;
        std::string expected;
    };
    // The width is a minimum: 7 in width 3 gets two blanks, while 1234 in width 2 keeps its four
    // digits.
    const Case cases[] = {
        {7, 3, "  7"}, {1234, 2, "1234"}, {65535, 0, "65535"},
        {0, 0, "0"},   {0, 5, "    0"},   {65535, 7, "  65535"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("value " + std::to_string(c.value) + ", width " + std::to_string(c.width));
        EXPECT_EQ(WordToText(c.value, c.width), c.expected);
    }
}

TEST(LongToText, PutsTheSignBeforeTheDigitsAndBlanksBeforeBoth) {
    struct Case {
        std::int32_t value;
        std::uint8_t width;
        std::string expected;
    };
    // The sign counts towards the width. The smallest value takes 11 characters with its sign, so
    // width 12 adds a single blank.
    const Case cases[] = {
        {-5, 3, " -5"},
        {-5, 0, "-5"},
        {0, 1, "0"},
        {123456, 10, "    123456"},
        {std::numeric_limits<std::int32_t>::max(), 0, "2147483647"},
        {std::numeric_limits<std::int32_t>::min(), 12, " -2147483648"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("value " + std::to_string(c.value) + ", width " + std::to_string(c.width));
        EXPECT_EQ(LongToText(c.value, c.width), c.expected);
    }
}

TEST(ByteToHex, GivesTwoUpperCaseDigitsHighNibbleFirst) {
    struct Case {
        std::uint8_t value;
        std::string expected;
    };
    // 0A and A0 together catch swapped nibbles, and 0A also a lost leading zero.
    const Case cases[] = {
        {0x00, "00"}, {0xFF, "FF"}, {0x0A, "0A"}, {0xA0, "A0"}, {0x5C, "5C"}, {0x19, "19"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("value " + std::to_string(c.value));
        EXPECT_EQ(ByteToHex(c.value), c.expected);
    }
}

// Glyph codes of a 512-glyph font: two digits up to 255, three from 256 on.
TEST(GlyphCodeHex, GivesTwoDigitsBelow256AndThreeFromThere) {
    struct Case {
        int code;
        std::string expected;
    };
    // 255 and 256 stand on either side of the change in length; 300 is 256 + 44, hence 12C.
    const Case cases[] = {
        {0, "00"}, {65, "41"}, {255, "FF"}, {256, "100"}, {300, "12C"}, {511, "1FF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        EXPECT_EQ(GlyphCodeHex(c.code), c.expected);
    }
}

}  // namespace
}  // namespace korvelin
