// The help block as the build generates it from the help text: its index, its layout, its lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "help/help_block.h"
#include "help/help_catalog.h"
#include "help/help_line.h"
#include "help/help_object_types.h"
#include "platform/pc/cp866.h"
#include "ui/commands.h"

namespace korvelin {
namespace {

using namespace cp866::literals;

class HelpBlockTest : public ::testing::Test {
  protected:
    // The types are registered before Open, because the index is made of registered objects and
    // cannot be read without them. Open returns null on failure, so the tests assert the catalog
    // before using it.
    HelpBlockTest() {
        RegisterHelpObjectTypes(types);
        catalog = HelpCatalog::Open(std::make_unique<HelpReader>(), types);
    }

    std::unique_ptr<TopicText> TopicOf(std::size_t entry) {
        return catalog->ReadTopic(catalog->EntryAt(entry));
    }

    // Declared before the catalog, so it is destroyed after it.
    tk::ObjectRegistry types;
    std::unique_ptr<HelpCatalog> catalog;
};

// The expected state of one index entry; a separator has an empty title and context 0.
struct IndexRow {
    std::size_t entry;
    std::uint16_t context;  // 0 for a separator
    std::string_view title;
};

TEST_F(HelpBlockTest, TheIndexListsTheTopicsInTheirOrderWithTitlesAndContexts) {
    const std::vector<IndexRow> rows = {
        {0, 1005, "КАК ПОЛЬЗОВАТЬСЯ КОНТЕКСТНОЙ ПОМОЩЬЮ"_866},
        {1, 0, ""},
        {2, 1009, "О ПРОГРАММЕ"_866},
        {3, 1006, "ПРОГРАММНАЯ ОРГАНИЗАЦИЯ И ИНТЕРФЕЙС"_866},
        {4, 1007, "КАК ЭТО ДЕЛАЕТСЯ"_866},
        {5, 0, ""},
        {6, 1008, "ФУНКЦИОНАЛЬНОСТЬ КЛАВИАТУРЫ"_866},
        {7, 0, ""},
        {8, 1001, "ПАНЕЛЬ ВЫБОРА СИМВОЛА"_866},
        {9, 1002, "ПАНЕЛЬ РЕДАКТИРОВАНИЯ ОБРАЗА СИМВОЛА"_866},
        {10, 1003, "ПАНЕЛЬ ПРОБНОГО ТЕКСТА"_866},
        {11, 0, ""},
        {12, 1011, "ИЗМЕНЕНИЕ РАЗМЕРА ФОНТА"_866},
        {13, 1012, "ВЫЖИМКА - ПОИСК ФОНТА В ФАЙЛА"_866},
        {14, 1014, "КОНВЕРТАЦИЯ"_866},
        {15, 1015, "ПОБИТОВОЕ НАЛОЖЕНИЕ НА ТЕКУЩИЙ БЛОК"_866},
        {16, 1016, "КОДЫ UNICODE СИМВОЛА"_866},
        {17, 0, ""},
        {18, 1013, "ОКНО ВЫБОРА ФАЙЛА ДЛЯ ОПЕРАЦИИ"_866},
        {19, 999, "ОКНО СООБЩЕНИЯ"_866},
        {20, 0, ""},
        {21, 1010, "РАБОТА С КОМАНДНОЙ СТРОКИ"_866},
    };
    ASSERT_NE(catalog, nullptr);
    // The count is asserted first, since the loop asks for each row's entry by number.
    ASSERT_EQ(catalog->EntryCount(), rows.size());
    for (const IndexRow& row : rows) {
        SCOPED_TRACE("entry " + std::to_string(row.entry));
        const CatalogEntry& entry = catalog->EntryAt(row.entry);
        EXPECT_EQ(entry.title, row.title);
        EXPECT_EQ(entry.separator, row.context == 0);
        EXPECT_EQ(entry.contextCount, row.context == 0 ? 0 : 1);
        EXPECT_EQ(entry.context, row.context);
        // Position 0 goes with separators alone. No topic can start there, because the first four
        // bytes of the block hold the position of the index.
        EXPECT_EQ(entry.position == 0, entry.separator);
        EXPECT_EQ(catalog->IndexOf(entry), row.entry);
    }
}

TEST_F(HelpBlockTest, TheTopicRecordsLieOneAfterAnotherFromOffset4ToTheIndex) {
    ASSERT_NE(catalog, nullptr);
    // A reader of its own, so that its position can be followed apart from the catalog's reading.
    HelpReader reader;
    tk::ObjectReader objects(reader, types);
    const std::uint32_t indexPosition = reader.ReadU32();
    // The first record follows the four bytes of the index position.
    std::uint64_t expected = 4;
    for (std::size_t i = 0; i < catalog->EntryCount(); ++i) {
        const CatalogEntry& entry = catalog->EntryAt(i);
        // A separator has no record in the block, so the expected offset does not move.
        if (entry.separator) {
            continue;
        }
        SCOPED_TRACE("entry " + std::to_string(i));
        EXPECT_EQ(static_cast<std::uint64_t>(entry.position), expected);
        reader.Seek(static_cast<std::uint64_t>(entry.position));
        EXPECT_NE(objects.Read<TopicText>(), nullptr);
        ASSERT_TRUE(reader.Ok());
        // Where reading stopped is where the next topic must start. A gap or an overlap between
        // two records shows up as a wrong position at the next entry.
        expected = reader.Position();
    }
    // The last topic must end exactly where the index begins.
    EXPECT_EQ(expected, indexPosition);
    reader.Seek(indexPosition);
    EXPECT_NE(objects.ReadObject(), nullptr);
    EXPECT_EQ(reader.Position(), HelpBlock().size()) << "the index ends the block";
}

TEST_F(HelpBlockTest, EveryTopicFitsTheWindowAndEndsInTheRuleLineAndTheEndMark) {
    ASSERT_NE(catalog, nullptr);
    // Stored as a repeat code: 1F, the character D6 and the count 3D, which gives 61 copies.
    const std::string ruleLine = "\x1F\xD6\x3D";
    // 1F 20 3B stands for 59 blanks; with D8 D9 after them the line is 61 columns wide.
    const std::string endMark = "\x1F\x20\x3B\xD8\xD9";
    for (std::size_t i = 0; i < catalog->EntryCount(); ++i) {
        if (catalog->EntryAt(i).separator) {
            continue;
        }
        SCOPED_TRACE("entry " + std::to_string(i));
        const std::unique_ptr<TopicText> topic = TopicOf(i);
        ASSERT_NE(topic, nullptr);
        // The checks of the last two lines index back from the end and need at least two lines.
        ASSERT_GE(topic->lines.size(), 2u);
        for (std::size_t n = 0; n < topic->lines.size(); ++n) {
            // An empty line is held as no value and has no width to check.
            if (!topic->lines[n]) {
                continue;
            }
            const std::string shown = ExpandHelpLine(*topic->lines[n]);
            const auto marks = std::count(shown.begin(), shown.end(), kHelpHighlightMark);
            // Highlight marks switch the colour and take no column, so they are subtracted: 64
            // characters with two marks are 62 columns.
            EXPECT_LE(shown.size() - static_cast<std::size_t>(marks), 62u) << "line " << n;
        }
        EXPECT_EQ(topic->lines.end()[-2], ruleLine);
        EXPECT_EQ(topic->lines.end()[-1], endMark);
    }
}

TEST_F(HelpBlockTest, EveryScreenContextFindsItsTopicAndTheOthersFindNone) {
    ASSERT_NE(catalog, nullptr);
    // Each context is paired with the number of its index entry, or -1 where the lookup must
    // return null. Context 0 is among those: separators carry 0, and the lookup must not return
    // one of them for it.
    const std::vector<std::pair<std::uint16_t, int>> screens = {
        {HcMessageBox, 19},
        {HcCharTable, 8},
        {HcGlyphEditor, 9},
        {HcSampleText, 10},
        {HcFontSizeDialog, 12},
        {HcExtractDialog, 13},
        {HcFileDialog, 18},
        {HcExportDialog, 14},
        {HcOverlayDialog, 15},
        {HcCharactersDialog, 16},
        {HcDialogDefault, -1},
        {HcHelpWindow, -1},
        {HcHelpTopics, -1},
        {0, -1},
    };
    for (const auto& [context, entry] : screens) {
        SCOPED_TRACE("context " + std::to_string(context));
        const CatalogEntry* found = FindEntry(*catalog, context);
        if (entry < 0) {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(catalog->IndexOf(*found), static_cast<std::size_t>(entry));
        }
    }
}

TEST_F(HelpBlockTest, AContextWithoutATopicLoadsTheFirstOne) {
    ASSERT_NE(catalog, nullptr);
    // This context has no entry, as the test above shows, and the index has no topic with context
    // 0 either, so loading falls through to entry 0.
    const HelpTopic topic = LoadTopic(*catalog, HcHelpWindow);
    ASSERT_NE(topic.entry, nullptr);
    EXPECT_EQ(catalog->IndexOf(*topic.entry), 0u);
    EXPECT_NE(topic.text, nullptr);
}

TEST_F(HelpBlockTest, WithoutTheRegisteredTypesTheIndexCannotBeRead) {
    // The block is the same one that opens in the fixture. The empty registry is the one
    // difference, so the null result comes from the unknown types.
    const tk::ObjectRegistry empty;
    EXPECT_EQ(HelpCatalog::Open(std::make_unique<HelpReader>(), empty), nullptr);
}

}  // namespace
}  // namespace korvelin
