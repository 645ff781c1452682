// Reading a help block: the reader's bounds, the index, the lookup and what a damaged block gives.
#include "help/help_catalog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "help/help_object_types.h"

namespace korvelin {
namespace {

// Builds a help block record by record, little-endian.
class Block {
  public:
    // The writers return the block itself so that records can be chained; the wider ones build on
    // this one, low byte first.
    Block& U8(std::uint8_t value) {
        bytes.push_back(value);
        return *this;
    }
    Block& U16(std::uint16_t value) { return U8(value & 0xFF).U8(value >> 8); }
    Block& U32(std::uint32_t value) { return U16(value & 0xFFFF).U16(value >> 16); }
    // The length takes a single byte, so a text may have at most 255 characters.
    Block& Str(const std::string& text) {
        U8(static_cast<std::uint8_t>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    // Writes the type, the line count twice, a 1, the lines as counted strings and a closing zero
    // byte. An empty line becomes a lone zero length.
    Block& Topic(const std::vector<std::string>& lines) {
        U16(kTopicTextType).U16(lines.size()).U16(lines.size()).U16(1);
        for (const std::string& line : lines) {
            Str(line);
        }
        return U8(0);
    }
    // The closing byte is the separator flag: an entry with an empty title is written as a
    // separator.
    Block& Entry(std::uint32_t position, const std::string& title,
                 const std::vector<std::uint16_t>& contexts) {
        U16(kCatalogEntryType).U32(position).Str(title).U16(contexts.size());
        for (const std::uint16_t context : contexts) {
            U16(context);
        }
        return U8(title.empty() ? 1 : 0);
    }
    // Writes just the head of the index. The caller must append as many entries as it announces,
    // or fewer when the test wants a damaged block.
    Block& Index(std::uint16_t count) { return U16(kCollectionType).U16(count).U16(count).U16(1); }
    std::uint32_t Here() const { return static_cast<std::uint32_t>(bytes.size()); }
    // Points the first four bytes at the index, which starts here.
    Block& IndexHere() {
        // Low byte first: an index at 0x0123 is stored as 23 01 00 00. Call it after the topics
        // and right before the index is written, since it records the current end of the block.
        const std::uint32_t at = Here();
        for (int i = 0; i < 4; ++i) {
            bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(at >> (8 * i));
        }
        return *this;
    }

    // Room for the index position, which makes 4 the offset of the first record. As a public
    // member without constructors around it, it also lets a test give raw bytes, as in
    // Block{{0xFF, 0xFF, 0, 0}}.
    std::vector<std::uint8_t> bytes = {0, 0, 0, 0};
};

class HelpCatalogTest : public ::testing::Test {
  protected:
    HelpCatalogTest() { RegisterHelpObjectTypes(types); }

    // The block must outlive the catalog, which reads it in place.
    std::unique_ptr<HelpCatalog> Open(const Block& block) {
        return HelpCatalog::Open(std::make_unique<HelpReader>(block.bytes), types);
    }

    // Two topics and a separator between them; the second holds a context-0 entry.
    Block TwoTopics(std::uint16_t secondContext) {
        // The first topic starts at 4 and takes 18 bytes: 8 of head, 4 + 1 + 4 of lines and the
        // closing byte. The second therefore starts at 22. The context passed in goes to entry 2:
        // with 0 the index has a fallback entry, with 1002 it has none.
        Block block;
        const std::uint32_t first = block.Here();
        block.Topic({"one", "", "\x1F\x2D\x03"});
        const std::uint32_t second = block.Here();
        block.Topic({"two"});
        block.IndexHere().Index(3).Entry(first, "ONE", {1001}).Entry(0, "", {});
        block.Entry(second, "TWO", {secondContext});
        return block;
    }

    tk::ObjectRegistry types;
};

TEST_F(HelpCatalogTest, TheReaderReadsTheBlockAndAReadPastItsEndIsAnError) {
    const std::vector<std::uint8_t> bytes = {1, 2, 3};
    HelpReader reader(bytes);
    std::vector<std::uint8_t> into(2);
    EXPECT_EQ(reader.Read(into), 2u);
    EXPECT_TRUE(reader.Ok());
    EXPECT_EQ(into, (std::vector<std::uint8_t>{1, 2}));
    // Two bytes are asked for and one is left. That byte is still delivered, and the short read
    // sets the error.
    EXPECT_EQ(reader.Read(into), 1u);
    EXPECT_EQ(reader.Status(), tk::StreamStatus::ReadError);
    EXPECT_EQ(into[0], 3);

    // A new reader, because the first one is already in an error state. The block is read-only, so
    // writing gives an error and leaves the bytes alone.
    HelpReader writer(bytes);
    writer.Write(into);
    EXPECT_EQ(writer.Status(), tk::StreamStatus::WriteError);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(HelpCatalogTest, LoadTopicReadsTheTopicOfTheContextWithItsLines) {
    const Block block = TwoTopics(1002);
    const std::unique_ptr<HelpCatalog> catalog = Open(block);
    ASSERT_NE(catalog, nullptr);
    ASSERT_EQ(catalog->EntryCount(), 3u);
    EXPECT_TRUE(catalog->EntryAt(1).separator);

    const HelpTopic topic = LoadTopic(*catalog, 1001);
    ASSERT_NE(topic.entry, nullptr);
    EXPECT_EQ(topic.entry->title, "ONE");
    ASSERT_NE(topic.text, nullptr);
    ASSERT_EQ(topic.text->lines.size(), 3u);
    EXPECT_EQ(topic.text->lines[0], "one");
    EXPECT_FALSE(topic.text->lines[1].has_value()) << "an empty line is held as none";
    EXPECT_EQ(topic.text->lines[2], "\x1F\x2D\x03");

    // Compares addresses: the topic must point at the catalog's own entry, not at a copy.
    EXPECT_EQ(LoadTopic(*catalog, 1002).entry, &catalog->EntryAt(2));
}

TEST_F(HelpCatalogTest, AContextWithoutEntryFallsBackToContextZeroThenToTheFirstEntry) {
    // Kept in a named variable because the catalog reads these bytes in place.
    const Block zeroBlock = TwoTopics(0);
    const std::unique_ptr<HelpCatalog> withZero = Open(zeroBlock);
    ASSERT_NE(withZero, nullptr);
    // FindEntry matches exactly and returns null; the fallback belongs to LoadTopic.
    EXPECT_EQ(FindEntry(*withZero, 1500), nullptr);
    // Entry 2 has context 0. The separator at 1 has no context and must be passed over.
    EXPECT_EQ(LoadTopic(*withZero, 1500).entry, &withZero->EntryAt(2));

    const Block block = TwoTopics(1002);
    const std::unique_ptr<HelpCatalog> withoutZero = Open(block);
    ASSERT_NE(withoutZero, nullptr);
    const HelpTopic topic = LoadTopic(*withoutZero, 1500);
    EXPECT_EQ(topic.entry, &withoutZero->EntryAt(0));
    ASSERT_NE(topic.text, nullptr);
    EXPECT_EQ(topic.text->lines[0], "one");
}

TEST_F(HelpCatalogTest, AnEntryKeepsTheFirstOfSeveralContextsAndReadsPastTheOthers) {
    Block block;
    const std::uint32_t topic = block.Here();
    block.Topic({"x"});
    // The second context of "A" has to be read although it is not kept, or the record of "B" would
    // start in the wrong place. Looking up 1004 gives "B", which shows that "A" does not answer to
    // it.
    block.IndexHere().Index(2).Entry(topic, "A", {1003, 1004}).Entry(topic, "B", {1004});
    const std::unique_ptr<HelpCatalog> catalog = Open(block);
    ASSERT_NE(catalog, nullptr);
    EXPECT_EQ(catalog->EntryAt(0).context, 1003);
    EXPECT_EQ(FindEntry(*catalog, 1004), &catalog->EntryAt(1));
}

TEST_F(HelpCatalogTest, AnEmptyIndexLoadsNothing) {
    Block block;
    // An index of no entries is valid: the catalog opens, and loading gives null for both the
    // entry and its text, as there is no first entry to fall back to.
    block.IndexHere().Index(0);
    const std::unique_ptr<HelpCatalog> catalog = Open(block);
    ASSERT_NE(catalog, nullptr);
    const HelpTopic topic = LoadTopic(*catalog, 1001);
    EXPECT_EQ(topic.entry, nullptr);
    EXPECT_EQ(topic.text, nullptr);
}

TEST_F(HelpCatalogTest, ATopicRecordOutsideTheBlockGivesNoTextAndSpoilsNoOtherRead) {
    // All of these lie far past the few dozen bytes of the block; the first also has its top bit
    // set.
    for (const std::uint32_t position : {0xFFFF0000u, 0x7FFFFFFFu, 100000u}) {
        SCOPED_TRACE(position);
        Block block;
        const std::uint32_t good = block.Here();
        block.Topic({"good"});
        block.IndexHere().Index(2).Entry(position, "BAD", {1001}).Entry(good, "GOOD", {1002});
        const std::unique_ptr<HelpCatalog> catalog = Open(block);
        ASSERT_NE(catalog, nullptr);
        const HelpTopic bad = LoadTopic(*catalog, 1001);
        EXPECT_EQ(bad.entry, &catalog->EntryAt(0));
        EXPECT_EQ(bad.text, nullptr);
        // Both topics are read through the same catalog. An error left standing after the bad one
        // would make this read fail too.
        EXPECT_NE(LoadTopic(*catalog, 1002).text, nullptr);
    }
}

struct DamagedBlock {
    const char* name;
    Block block;
};

// GoogleTest finds this by its name and prints the case name instead of the bytes of the block.
void PrintTo(const DamagedBlock& damaged, std::ostream* os) {
    *os << damaged.name;
}

class DamagedIndexTest : public HelpCatalogTest,
                         public ::testing::WithParamInterface<DamagedBlock> {};

TEST_P(DamagedIndexTest, GivesNoCatalog) {
    EXPECT_EQ(Open(GetParam().block), nullptr);
}

// Starts a block with a valid index position of 4 and lets the case write what stands there, so
// the damage lies in the index itself.
Block IndexThen(void (*fill)(Block&)) {
    Block block;
    block.IndexHere();
    fill(block);
    return block;
}

// The first block is too short for an index position, and the second points at 65535 in a block of
// 4 bytes. The cut index announces two entries and holds one. The title announces 200 characters
// and none follow. The count FFFF is -1 as a signed 16-bit number.
INSTANTIATE_TEST_SUITE_P(
    Blocks, DamagedIndexTest,
    ::testing::Values(
        DamagedBlock{"empty", Block{{}}},
        DamagedBlock{"index position past the end", Block{{0xFF, 0xFF, 0, 0}}},
        DamagedBlock{"unregistered type",
                     IndexThen([](Block& b) { b.U16(77).U16(0).U16(0).U16(1); })},
        DamagedBlock{"index cut short", IndexThen([](Block& b) { b.Index(2).Entry(4, "A", {1}); })},
        DamagedBlock{"a topic where an entry belongs",
                     IndexThen([](Block& b) { b.Index(1).Topic({"x"}); })},
        DamagedBlock{"a title running past the end",
                     IndexThen([](Block& b) { b.Index(1).U16(kCatalogEntryType).U32(4).U8(200); })},
        DamagedBlock{"a negative count",
                     IndexThen([](Block& b) { b.U16(kCollectionType).U16(0xFFFF); })}),
    [](const ::testing::TestParamInfo<DamagedBlock>& info) {
        // Test names may not contain blanks, so they become underscores. The case names must stay
        // distinct after that.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

}  // namespace
}  // namespace korvelin
