/*
 * Tests reading typed objects from a byte block. A record is a 16-bit type number followed by the
 * object's data; ObjectReader looks the number up in the registry and calls the Build function
 * registered for it, which reads its fields from the same stream. A collection reads its items as
 * records in turn, so the item types must be registered too. Errors are kept in the stream's
 * status, and the last tests check MemoryStream by itself.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/toolkit/memory_stream.h"
#include "platform/toolkit/object_collection.h"
#include "platform/toolkit/object_reader.h"

namespace tktest {
namespace {

constexpr std::uint16_t kCollectionType = 50;
constexpr std::uint16_t kPointType = 1000;

struct Point : tk::Streamable {
    std::int16_t x = 0;
    std::int16_t y = 0;
    // Takes two words, x then y, in the order they are stored. It does not look at the stream's
    // status: for a record that is cut short it still returns a point, and ReadObject is expected
    // to give null all the same.
    static std::unique_ptr<tk::Streamable> Build(tk::ObjectReader& reader) {
        auto point = std::make_unique<Point>();
        point->x = reader.GetStream().ReadI16();
        point->y = reader.GetStream().ReadI16();
        return point;
    }
};

// Little-endian 16-bit words.
std::vector<std::uint8_t> Words(std::initializer_list<std::uint16_t> words) {
    // The low byte goes first, so 777, which is 0x0309, becomes 0x09, 0x03.
    std::vector<std::uint8_t> bytes;
    for (const std::uint16_t word : words) {
        bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(word >> 8));
    }
    return bytes;
}

class ObjectReaderTest : public ::testing::Test {
  protected:
    ObjectReaderTest() {
        registry.Register(kCollectionType, &tk::ObjectCollection::Build);
        registry.Register(kPointType, &Point::Build);
    }
    tk::ObjectRegistry registry;
};

TEST_F(ObjectReaderTest, RegisteredTypesBuildTheirObjectsAndTypeZeroIsAbsent) {
    // After type 50 and the words 3, 3, 1 come three records: a point (7, 0xFFFE), a lone type
    // number 0, and a point (1, 2). 0xFFFE read as a signed word is -2. The block is 11 words, so
    // the stream must stop at byte 22.
    const std::vector<std::uint8_t> block =
        Words({kCollectionType, 3, 3, 1, kPointType, 7, 0xFFFE, 0, kPointType, 1, 2});
    tk::MemoryStream stream(block);
    tk::ObjectReader reader(stream, registry);

    const std::unique_ptr<tk::ObjectCollection> collection = reader.Read<tk::ObjectCollection>();
    ASSERT_NE(collection, nullptr);
    EXPECT_TRUE(stream.Ok());
    ASSERT_EQ(collection->Count(), 3u);
    const auto* first = dynamic_cast<const Point*>(collection->At(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->x, 7);
    EXPECT_EQ(first->y, -2);
    // An absent object keeps its place as a null entry, so code that walks a collection has to
    // expect null.
    EXPECT_EQ(collection->At(1), nullptr);
    EXPECT_EQ(collection->IndexOf(collection->At(2)), 2u);
    EXPECT_EQ(stream.Position(), block.size());
}

struct FailureCase {
    const char* name;
    std::vector<std::uint8_t> block;
    tk::StreamStatus status;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in
// place of raw bytes.
void PrintTo(const FailureCase& failure, std::ostream* os) {
    *os << failure.name;
}

class ObjectReaderFailureTest : public ObjectReaderTest,
                                public ::testing::WithParamInterface<FailureCase> {};

// The status is checked between the two reads, so it shows the first failure. The second read must
// not pick up at whatever bytes are left.
TEST_P(ObjectReaderFailureTest, ABadRecordGivesNoObjectAndAnErrorStatus) {
    tk::MemoryStream stream(GetParam().block);
    tk::ObjectReader reader(stream, registry);

    EXPECT_EQ(reader.ReadObject(), nullptr);
    EXPECT_EQ(stream.Status(), GetParam().status);
    EXPECT_EQ(reader.ReadObject(), nullptr) << "a stream in error gives nothing more";
}

// GetError stands for bytes that are present but name an unknown type, ReadError for bytes that
// run out. In CollectionShorterThanItsCount two items are announced and one point follows, so the
// second type number is missing. The single byte 0x32 is only the low half of 50.
INSTANTIATE_TEST_SUITE_P(
    Records, ObjectReaderFailureTest,
    ::testing::Values(
        FailureCase{"UnregisteredTypeNumber", Words({777, 1, 2}), tk::StreamStatus::GetError},
        FailureCase{"UnregisteredTypeInsideACollection",
                    Words({kCollectionType, 2, 2, 1, kPointType, 1, 2, 778, 0}),
                    tk::StreamStatus::GetError},
        FailureCase{"RecordRunsPastTheEnd", Words({kPointType, 1}), tk::StreamStatus::ReadError},
        FailureCase{"CollectionShorterThanItsCount",
                    Words({kCollectionType, 2, 2, 1, kPointType, 1, 2}),
                    tk::StreamStatus::ReadError},
        FailureCase{"HalfATypeNumber", {0x32}, tk::StreamStatus::ReadError}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST_F(ObjectReaderTest, TheUnregisteredTypeNumberIsTheErrorInformation) {
    const std::vector<std::uint8_t> block = Words({777});
    tk::MemoryStream stream(block);
    tk::ObjectReader reader(stream, registry);
    reader.ReadObject();
    EXPECT_EQ(stream.ErrorInfo(), 777);
}

TEST_F(ObjectReaderTest, AnObjectOfAnotherTypeThanAskedForIsAnError) {
    const std::vector<std::uint8_t> block = Words({kPointType, 1, 2});
    tk::MemoryStream stream(block);
    tk::ObjectReader reader(stream, registry);
    // The point itself reads without trouble; the typed Read finds that it is no collection, gives
    // null and sets the error.
    EXPECT_EQ(reader.Read<tk::ObjectCollection>(), nullptr);
    EXPECT_EQ(stream.Status(), tk::StreamStatus::GetError);
}

TEST(MemoryStreamTest, ReadsWithinTheBlockAndRefusesToWrite) {
    const std::vector<std::uint8_t> block = {1, 2, 3, 4, 5};
    tk::MemoryStream stream(block);
    // Two bytes are left from position 3, while the buffer asks for four. The 0xEE filling shows
    // that the part not read stays untouched.
    stream.Seek(3);
    std::vector<std::uint8_t> into(4, 0xEE);

    EXPECT_EQ(stream.Read(into), 2u);
    EXPECT_EQ(into, (std::vector<std::uint8_t>{4, 5, 0xEE, 0xEE}));
    EXPECT_EQ(stream.Status(), tk::StreamStatus::ReadError);

    // A new stream, because the first one is already in error.
    tk::MemoryStream writable(block);
    const std::vector<std::uint8_t> bytes = {9};
    EXPECT_EQ(writable.Write(bytes), 0u);
    EXPECT_EQ(writable.Status(), tk::StreamStatus::WriteError);
    EXPECT_EQ(block[0], 1);
}

TEST(MemoryStreamTest, AStringIsALengthByteAndItsCharacters) {
    // The second string claims five characters and has one. ReadString returns the "d" it got, so
    // only the status tells that the string is incomplete.
    const std::vector<std::uint8_t> block = {3, 'a', 'b', 'c', 5, 'd'};
    tk::MemoryStream stream(block);
    EXPECT_EQ(stream.ReadString(), "abc");
    EXPECT_TRUE(stream.Ok());
    EXPECT_EQ(stream.ReadString(), "d");
    EXPECT_FALSE(stream.Ok());
}

}  // namespace
}  // namespace tktest
