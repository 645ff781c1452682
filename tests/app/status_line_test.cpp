// The status line of each context, read from the screen's last row from column 0.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/pc/cp866.h"
#include "support/drive_session.h"
#include "support/screen_map.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

using namespace cp866::literals;
using testsupport::DriveResult;
using testsupport::RunDrive;
using testsupport::TempDir;

using namespace testsupport::screen_map;
constexpr std::uint8_t kNormal = 0x0B;
constexpr std::uint8_t kShortcut = 0x3F;

struct StatusLook {
    std::string text;
    std::string attributes;
};

// Each shown item is a blank, its text and a blank, "~" switching to the shortcut colour and
// back; the line starts one column left of the screen, so its first blank is not seen.
StatusLook ExpectedStatusLine(const std::vector<std::string>& items) {
    StatusLook look;
    const auto put = [&](char character, std::uint8_t attribute) {
        look.text += character;
        look.attributes += static_cast<char>(attribute);
    };
    for (const std::string& item : items) {
        put(' ', kNormal);
        std::uint8_t colour = kNormal;
        for (const char character : item) {
            if (character == '~') {
                colour = colour == kNormal ? kShortcut : kNormal;
            } else {
                put(character, colour);
            }
        }
        put(' ', kNormal);
    }
    while (look.text.size() < 81) {
        put(' ', kNormal);
    }
    return {look.text.substr(1, 80), look.attributes.substr(1, 80)};
}

struct StatusCase {
    std::string name;
    std::string keys;
    std::vector<std::string> items;
};

std::ostream& operator<<(std::ostream& out, const StatusCase& c) {
    return out << c.name << ": " << c.keys;
}

const std::string kHelp(std::string("~ F1 ~ Помощь"_866));

// A message box is up while the save question waits: the font is modified, then Esc.
const std::vector<StatusCase> kCases = {
    {"CharacterTable",
     "",
     {kHelp, std::string("~ F2 ~ Сохpанить"_866), std::string("~ F3 ~ Загpузить"_866),
      std::string("~ Enter ~ Редактиpовать"_866), std::string("~ Esc ~ Выход"_866)}},
    {"GlyphEditor",
     "Tab",
     {kHelp, std::string("~ Space ~ Точка"_866), std::string("~ Gray+ ~ Следующий символ"_866),
      std::string("~ Gray- ~ Пpедыдущий"_866)}},
    {"SampleText",
     "Tab Tab",
     {kHelp, std::string("~ Enter ~ Поместить из таблицы"_866),
      std::string("~ Alt-E ~ Редактоp этого символа"_866)}},
    {"MessageBox",
     "Tab Space Esc",
     {kHelp, std::string("~ Space ~ Выбpать действие"_866), std::string("~ Esc ~ Откат"_866)}},
};

class StatusLineTest : public testing::TestWithParam<StatusCase> {};

TEST_P(StatusLineTest, ShowsTheItemsOfTheContext) {
    TempDir dir;
    const DriveResult result = RunDrive(dir, GetParam().keys);
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    const StatusLook expected = ExpectedStatusLine(GetParam().items);
    EXPECT_EQ(cp866::ToUtf8(result.Text(kStatusRow, 0, 80)), cp866::ToUtf8(expected.text));
    EXPECT_EQ(result.Attrs(kStatusRow, 0, 80), expected.attributes);
}

INSTANTIATE_TEST_SUITE_P(Contexts, StatusLineTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<StatusCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace korvelin
