// The window's moves at the limits no file on the test machine reaches: files next to the largest
// size the host allows, where a careless sum would wrap.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "fontops/extraction_place.h"
#include "platform/toolkit/key_codes.h"

namespace korvelin {
namespace {

// The largest signed 64-bit value; adding to it overflows in signed arithmetic but not yet in
// unsigned.
constexpr std::uint64_t kLargest = std::numeric_limits<std::int64_t>::max();
// Here unsigned sums wrap too: adding 1 gives 0.
constexpr std::uint64_t kUnsignedLargest = std::numeric_limits<std::uint64_t>::max();

// One key press: `from` is the place before it, `to` the place expected after it in a file of
// `fileSize` bytes. The name also becomes part of the test's name, so it must be unique and hold
// only letters, digits or underscores.
struct MoveCase {
    std::string name;
    std::uint16_t key;
    bool shift;
    ExtractionPlace from;
    std::uint64_t fileSize;
    ExtractionPlace to;
};

// Lets GoogleTest print a failing case by name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, const MoveCase& c) {
    return out << c.name;
}

class PlaceAfterKeyTest : public testing::TestWithParam<MoveCase> {};

// The ASSERT ends the test when the key gives no place, before the optional is dereferenced.
TEST_P(PlaceAfterKeyTest, StaysInsideTheFile) {
    const MoveCase& c = GetParam();
    const std::optional<ExtractionPlace> moved = PlaceAfterKey(c.key, c.shift, c.from, c.fileSize);
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(moved->offset, c.to.offset);
    EXPECT_EQ(moved->bytesPerChar, c.to.bytesPerChar);
}

// An offset equal to the file size is a valid place, and forward moves stop there. PgDn covers 256
// characters, 4096 bytes at 16 each, so from 100 bytes before the end it stops at the end. Right
// by 4 from 3 below the unsigned limit would wrap to 0 if simply added. Ctrl-PgDn leaves one
// character before the end. In the last case the offset is first brought back to 1000, then Left
// takes off 8, giving 992.
INSTANTIATE_TEST_SUITE_P(
    Limits, PlaceAfterKeyTest,
    testing::Values(
        MoveCase{"PgDnNextToTheLargestFile",
                 tk::kKeyPgDn,
                 false,
                 {kLargest - 100, 16},
                 kLargest,
                 {kLargest, 16}},
        MoveCase{"DownAtTheLargestFilesEnd",
                 tk::kKeyDown,
                 false,
                 {kLargest, 16},
                 kLargest,
                 {kLargest, 16}},
        MoveCase{"RightAtTheUnsignedLimit",
                 tk::kKeyRight,
                 false,
                 {kUnsignedLargest - 3, 4},
                 kUnsignedLargest,
                 {kUnsignedLargest, 4}},
        MoveCase{
            "ShiftDownByOneByte", tk::kKeyDown, true, {kLargest - 1, 16}, kLargest, {kLargest, 16}},
        MoveCase{"CtrlPgDnOfTheLargestFile",
                 tk::kKeyCtrlPgDn,
                 false,
                 {0, 13},
                 kLargest,
                 {kLargest - 13, 13}},
        MoveCase{"PgUpFromTheLargestFilesEnd",
                 tk::kKeyPgUp,
                 false,
                 {kLargest, 16},
                 kLargest,
                 {kLargest - 4096, 16}},
        MoveCase{"UpPastTheStart", tk::kKeyUp, false, {100, 16}, kLargest, {0, 16}},
        MoveCase{"AnOffsetPastTheEndComesBack",
                 tk::kKeyLeft,
                 false,
                 {kUnsignedLargest, 8},
                 1000,
                 {992, 8}}),
    [](const testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

}  // namespace
}  // namespace korvelin
