/*
 * Converts text between UTF-8 and code page 866 and compares the exact bytes. FromUtf8 and ToUtf8
 * are checked as inverses on the same pairs, and the _866 literal is checked against known codes.
 * ToUtf8Screen differs in giving control codes their graphic forms, which FromUtf8 also accepts.
 * UpperCase and LowerCase work on bytes already in the code page.
 */
#include "platform/pc/cp866.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace cp866::literals;

struct Conversion {
    const char* utf8;
    std::string bytes;
};

class Cp866FromUtf8 : public testing::TestWithParam<Conversion> {};

TEST_P(Cp866FromUtf8, GivesTheCodePageBytes) {
    const Conversion& c = GetParam();
    EXPECT_EQ(cp866::FromUtf8(c.utf8), c.bytes) << c.utf8;
    EXPECT_EQ(cp866::ToUtf8(c.bytes), c.utf8) << c.utf8;
}

INSTANTIATE_TEST_SUITE_P(
    Alphabets, Cp866FromUtf8,
    testing::Values(Conversion{"АБВЖЗИЙПРСЯ", "\x80\x81\x82\x86\x87\x88\x89\x8F\x90\x91\x9F"},
                    Conversion{"абвжзийп", "\xA0\xA1\xA2\xA6\xA7\xA8\xA9\xAF"},
                    Conversion{"рсшщъыьэюя", "\xE0\xE1\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF"},
                    Conversion{"Ёё", "\xF0\xF1"}, Conversion{"Latin pP 09", "Latin pP 09"},
                    Conversion{"░▒▓│┤╡╣║╗╝┐└┴┬├─┼╚╔╩╦╠═╬┘┌",
                               "\xB0\xB1\xB2\xB3\xB4\xB5\xB9\xBA\xBB\xBC\xBF\xC0\xC1\xC2\xC3"
                               "\xC4\xC5\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xD9\xDA"},
                    Conversion{"█▄▌▐▀", "\xDB\xDC\xDD\xDE\xDF"},
                    Conversion{"°∙·√№¤■", "\xF8\xF9\xFA\xFB\xFC\xFD\xFE"}));

// The fourth letter is the Latin p, 70h, and not the Cyrillic one, E0h. The two look alike in the
// source, so retyping the word can break the test.
TEST(Cp866Literal, KeepsTheLatinLetterP) {
    constexpr std::string_view save = "Сохpанить"_866;
    EXPECT_EQ(save, "\x91\xAE\xE5\x70\xA0\xAD\xA8\xE2\xEC");
    EXPECT_EQ("Ж~x~"_866, "\x86~x~");
}

TEST(Cp866FromUtf8, RefusesCharactersOutsideTheCodePage) {
    // One bad character refuses the whole string: in the last text the valid 'a' is not returned,
    // as the byte FFh never occurs in UTF-8.
    for (const char* text : {"€", "Ä", "日本", "ґ", "a\xFF"}) {
        EXPECT_EQ(cp866::FromUtf8(text), std::nullopt) << text;
    }
}

// A screen picture written as text reads back as the same codes, except the two blanks.
TEST(Cp866Screen, EveryCodeSurvivesTheRoundTripThroughText) {
    for (int code = 0; code < 256; ++code) {
        const std::string cell(1, static_cast<char>(code));
        const std::optional<std::string> back = cp866::FromUtf8(cp866::ToUtf8Screen(cell));
        // Codes 00h and FFh are both shown as a space, so they come back as 20h.
        const char expected = code == 0x00 || code == 0xFF ? ' ' : static_cast<char>(code);
        EXPECT_EQ(back, std::string(1, expected)) << "code " << code;
    }
}

TEST(Cp866Screen, ShowsGraphicFormsAndBlanks) {
    // The length is given because the text starts with a zero byte, which would otherwise end it
    // at once.
    EXPECT_EQ(cp866::ToUtf8Screen(std::string("\x00\xFF", 2)), "  ");
    EXPECT_EQ(cp866::ToUtf8Screen("\x01\x02\x0F\x1F\x7F"), "☺☻☼▼⌂");
    EXPECT_EQ(cp866::ToUtf8Screen("\x10\x11\x18\x19\x1A\x1B"), "►◄↑↓→←");
    EXPECT_EQ(cp866::FromUtf8("♥♦♣♠"), "\x03\x04\x05\x06");
}

TEST(Cp866Case, FoldsOnlyTheLettersOfBothAlphabets) {
    // Lower-case а..п lie 20h above their capitals but р..я lie 50h above, so the samples take
    // letters from both ranges. The letter ё and the shade character stay as they are.
    EXPECT_EQ(cp866::UpperCase("abz абп рся ё ░"_866), "ABZ АБП РСЯ ё ░"_866);
    EXPECT_EQ(cp866::LowerCase("ABZ АБП РСЯ Ё ░"_866), "abz абп рся Ё ░"_866);
}

}  // namespace
