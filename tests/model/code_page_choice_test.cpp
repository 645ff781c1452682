/*
 * Checks the code-page choice that can end a font file's name, as in EGA.CPI#866/14. One test
 * splits names into file name and choice and writes the choice back as text; the other looks
 * choices up in a hand-made list of fonts and expects an index or nothing.
 */
#include "model/code_page_choice.h"

#include <gtest/gtest.h>

#include <string>

namespace korvelin {
namespace {

TEST(CodePageChoiceTest, SplitsANameOnlyWhereAChoiceFollowsItsLastHash) {
    struct Case {
        std::string name;
        std::string fileName;
        std::string choice;  // as written back, "" for none
    };
    const Case cases[] = {
        {"EGA.CPI#866/14", "EGA.CPI", "866/14"},
        {"EGA.CPI#866", "EGA.CPI", "866"},
        {"a#b/EGA.CPI#437/8", "a#b/EGA.CPI", "437/8"},
        {"EGA.CPI", "EGA.CPI", ""},
        {"EGA.CPI#", "EGA.CPI#", ""},
        {"EGA.CPI#0", "EGA.CPI#0", ""},
        {"EGA.CPI#65536", "EGA.CPI#65536", ""},
        {"EGA.CPI#866/", "EGA.CPI#866/", ""},
        {"EGA.CPI#866/33", "EGA.CPI#866/33", ""},
        {"EGA.CPI#-1", "EGA.CPI#-1", ""},
        {"EGA.CPI#866x", "EGA.CPI#866x", ""},
        {"#866", "#866", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChosenFileName split = SplitChosenFileName(c.name);
        EXPECT_EQ(split.fileName, c.fileName);
        // A refused choice must leave the whole name, hash included, as the file name.
        EXPECT_EQ(split.choice ? CodePageChoiceText(*split.choice) : "", c.choice);
    }
}

TEST(CodePageChoiceTest, FindsTheFirstFontThatTheChoiceNames) {
    CodePageFile file;
    for (auto [codePage, height] : {std::pair{437, 16}, {437, 8}, {866, 16}, {866, 8}}) {
        file.fonts.push_back({static_cast<std::uint16_t>(codePage), "EGA", height, 8, 256, 0});
    }
    // Without a height the first 866 font wins, index 2 with 16 lines; asking for 8 lines moves
    // the match to index 3.
    EXPECT_EQ(FindCodePageFont(file, {866, std::nullopt}), 2U);
    EXPECT_EQ(FindCodePageFont(file, {866, 8}), 3U);
    EXPECT_EQ(FindCodePageFont(file, {437, 14}), std::nullopt);
    EXPECT_EQ(FindCodePageFont(file, {850, std::nullopt}), std::nullopt);
}

}  // namespace
}  // namespace korvelin
