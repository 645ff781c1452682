/*
 * Tests the text form of the characters a glyph stands for: single code points and sequences
 * joined by plus signs. Writing, reading and refusing are checked separately, then a round trip
 * joins the two directions.
 */
#include "model/code_point_list.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/pc/cp866.h"

namespace korvelin {
namespace {

using namespace cp866::literals;

TEST(CodePointListTest, WritesCodePointsThenSequences) {
    EXPECT_EQ(CodePointText(U'A'), "U+0041");
    EXPECT_EQ(CodePointText(U'\U0001F600'), "U+1F600");
    EXPECT_EQ(CodePointText(0), "U+0000");
    EXPECT_EQ(CodePointListText({{U'\u0410', U'\u2500'}, {{U'A', U'\u030A'}}}),
              "U+0410 U+2500 U+0041+U+030A");
    EXPECT_EQ(CodePointListText({}), "");
}

TEST(CodePointListTest, ReadsEveryWayOfWritingACodePoint) {
    struct Case {
        std::string text;
        GlyphCharacters expected;
    };
    // Length decides how a bare word is read: "A" and "7" are the characters themselves, while
    // "41" is hexadecimal for U+0041. A lone plus is a character too; between two parts it makes a
    // sequence.
    const Case cases[] = {
        {"U+0410", {{U'\u0410'}, {}}},
        {"u+41 0410  u+10ffff", {{U'A', U'\u0410', U'\U0010FFFF'}, {}}},
        {std::string("Я"_866) + " A 7 +", {{U'\u042F', U'A', U'7', U'+'}, {}}},
        {"41", {{U'A'}, {}}},
        {"U+0041+U+030A 0041+030A A+B", {{}, {{U'A', U'\u030A'}, {U'A', U'\u030A'}, {U'A', U'B'}}}},
        {"  ", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const CodePointListReading reading = ReadCodePointList(c.text);
        ASSERT_TRUE(reading.characters);
        EXPECT_EQ(*reading.characters, c.expected);
    }
}

TEST(CodePointListTest, RefusesWhatIsNoCodePointAndSaysWhere) {
    struct Case {
        std::string text;
        std::size_t errorAt;
    };
    // The position is where the faulty word starts, not the faulty character: "41 A+ 42" gives 3.
    // Surrogates, U+FFFE, U+FFFF and values above U+10FFFF are refused.
    const Case cases[] = {
        {"U+110000", 0},       {"A U+D800", 2}, {"A B 1234567", 4}, {"xyz", 0},
        {"U+0041+", 0},        {"FFFE", 0},     {"U+FFFF", 0},      {"41 A+ 42", 3},
        {"U+0041++U+0042", 0}, {"Az", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const CodePointListReading reading = ReadCodePointList(c.text);
        EXPECT_FALSE(reading.characters);
        EXPECT_EQ(reading.errorAt, c.errorAt);
    }
}

TEST(CodePointListTest, ReadsBackWhatItWrites) {
    // The space survives although spaces separate words, because it is written as U+0020.
    const GlyphCharacters characters{{U'\u0410', U'\U0001F600', U' '}, {{U'e', U'\u0301'}}};
    const CodePointListReading reading = ReadCodePointList(CodePointListText(characters));
    ASSERT_TRUE(reading.characters);
    EXPECT_EQ(*reading.characters, characters);
}

}  // namespace
}  // namespace korvelin
