/*
 * Runs the in-place glyph operations on a full font image and compares each byte with what a copy
 * taken beforehand predicts. Three styles of check share the BusyImage pattern: hand-written rows
 * for a block of slots, cycles of repeated application that must end where they began, and direct
 * calls that go past the image or resize it. The snapshot has to be taken after the image is
 * prepared and before the operation runs, since it is the reference for bytes that must stay put.
 */
#include "model/glyph_transforms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace korvelin {
namespace {

using Rows = std::vector<std::uint8_t>;
using Transform = std::function<void(FontImage&, int first, int count, CharHeight height)>;

// Every byte of every slot differs from its neighbours, so a byte moved or touched by mistake
// shows up wherever it lands. The image lives on the heap so that the sanitizer sees any write
// past its end.
std::unique_ptr<FontImage> BusyImage() {
    auto image = std::make_unique<FontImage>();
    for (int code = 0; code < kGlyphCount; ++code) {
        // Both steps are odd, so modulo 256 the rows of one slot all differ from one another: slot
        // 0 starts 5, 16, 27 and slot 1 starts 42, 53, 64.
        for (int row = 0; row < kSlotBytes; ++row) {
            (*image)[code][row] = static_cast<std::uint8_t>(code * 37 + row * 11 + 5);
        }
    }
    return image;
}

// One application of a transform with its expected result. Both row lists must hold at least
// height bytes, because before is copied into each slot of the block and after is indexed by row
// up to height.
struct BlockCase {
    std::string name;
    Transform transform;
    CharHeight height;
    int first;
    int count;
    Rows before;  // rows 0..height - 1 of every slot of the block
    Rows after;
};

// GoogleTest prints the parameter through this operator when a test fails. It matters here because
// the suite names its tests by index, so the readable case name shows up only in this text.
std::ostream& operator<<(std::ostream& out, const BlockCase& c) {
    return out << c.name << " h=" << c.height << " block " << c.first << "+" << c.count;
}

// Adapts an operation with an extra row or column argument to the four-argument Transform, so that
// one test body can drive both kinds. The lambda captures op and row by value and can therefore
// outlive this call. The column operations pass their column number through the same parameter.
Transform WithRow(void (*op)(FontImage&, int, int, CharHeight, int), int row) {
    return [=](FontImage& image, int first, int count, CharHeight height) {
        op(image, first, count, height, row);
    };
}

// Empty on purpose: it only ties the parameter type to the suite name that TEST_P and the
// instantiation share.
class BlockTransformTest : public testing::TestWithParam<BlockCase> {};

// The block's rows in use get exactly the expected bytes; the rows below them and every slot
// outside the block keep theirs.
TEST_P(BlockTransformTest, ChangesOnlyTheRowsInUseOfTheBlock) {
    const BlockCase& c = GetParam();
    std::unique_ptr<FontImage> image = BusyImage();
    // Only the first rows of each slot are replaced. Those below keep the busy pattern, so a
    // transform that runs on past the height changes a value the comparison knows.
    for (int code = c.first; code < c.first + c.count; ++code) {
        std::copy(c.before.begin(), c.before.end(), (*image)[code].begin());
    }
    // Copied after the block's rows are planted, so it holds the exact state the transform
    // receives.
    const FontImage original = *image;

    c.transform(*image, c.first, c.count, c.height);

    // Walks the whole image, not just the block, to catch writes into neighbouring slots.
    for (int code = 0; code < kGlyphCount; ++code) {
        const bool inBlock = code >= c.first && code < c.first + c.count;
        for (int row = 0; row < kSlotBytes; ++row) {
            // For block 65+6 at height 4, row 3 of slot 70 must equal after[3], while row 4 of
            // that slot and all of slot 71 must equal the snapshot. The height test comes before
            // after[row], which keeps the index inside the short list.
            const std::uint8_t expected =
                inBlock && row < c.height ? c.after[row] : original[code][row];
            // Stops at the first wrong byte; a broken transform could otherwise report thousands
            // of mismatches.
            ASSERT_EQ((*image)[code][row], expected) << "code " << code << " row " << row;
        }
    }
}

// The highest bit is the leftmost column. Rolling left turns 0x81 into 0x03, as the top bit wraps
// round to the bottom. Inserting column 3 into 0xB3 (10110011) keeps 101, adds a 0 and shifts 1001
// right, giving 0xA9 and losing the last column; deleting column 3 gives 0xA6 with a blank on the
// right. Row 4 at height 4 and column 8 lie outside, so nothing may change. Tests are named by
// index because the case names contain spaces and dots, which GoogleTest does not accept in test
// names.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, BlockTransformTest,
    testing::Values(
        BlockCase{
            "invert", InvertGlyphs, 4, 65, 6, {0x0F, 0x00, 0xFF, 0x81}, {0xF0, 0xFF, 0x00, 0x7E}},
        BlockCase{
            "mirror", MirrorGlyphs, 4, 0, 1, {0xB0, 0x01, 0x80, 0x3C}, {0x0D, 0x80, 0x01, 0x3C}},
        BlockCase{"flip even", FlipGlyphsVertical, 4, 255, 1, {1, 2, 3, 4}, {4, 3, 2, 1}},
        BlockCase{"flip odd keeps the middle row",
                  FlipGlyphsVertical,
                  7,
                  10,
                  3,
                  {1, 2, 3, 4, 5, 6, 7},
                  {7, 6, 5, 4, 3, 2, 1}},
        BlockCase{"roll left",
                  RollGlyphsLeft,
                  4,
                  0,
                  256,
                  {0x81, 0x40, 0x80, 0x00},
                  {0x03, 0x80, 0x01, 0x00}},
        BlockCase{"roll up", RollGlyphsUp, 4, 100, 1, {1, 2, 3, 4}, {2, 3, 4, 1}},
        BlockCase{"insert row at the top",
                  WithRow(InsertGlyphRow, 0),
                  4,
                  0,
                  1,
                  {1, 2, 3, 4},
                  {0, 1, 2, 3}},
        BlockCase{
            "insert row inside", WithRow(InsertGlyphRow, 1), 4, 0, 1, {1, 2, 3, 4}, {1, 0, 2, 3}},
        BlockCase{"insert row at the bottom",
                  WithRow(InsertGlyphRow, 3),
                  4,
                  0,
                  1,
                  {1, 2, 3, 4},
                  {1, 2, 3, 0}},
        BlockCase{"delete row at the top",
                  WithRow(DeleteGlyphRow, 0),
                  4,
                  0,
                  1,
                  {1, 2, 3, 4},
                  {2, 3, 4, 0}},
        BlockCase{
            "delete row inside", WithRow(DeleteGlyphRow, 2), 4, 0, 1, {1, 2, 3, 4}, {1, 2, 4, 0}},
        BlockCase{"delete row at the bottom",
                  WithRow(DeleteGlyphRow, 3),
                  4,
                  0,
                  1,
                  {1, 2, 3, 4},
                  {1, 2, 3, 0}},
        BlockCase{"row outside the glyph",
                  WithRow(InsertGlyphRow, 4),
                  4,
                  0,
                  1,
                  {1, 2, 3, 4},
                  {1, 2, 3, 4}},
        BlockCase{"insert column 0",
                  WithRow(InsertGlyphColumn, 0),
                  4,
                  0,
                  1,
                  {0xB3, 0xFF, 0x01, 0x80},
                  {0x59, 0x7F, 0x00, 0x40}},
        BlockCase{"insert column 3",
                  WithRow(InsertGlyphColumn, 3),
                  4,
                  0,
                  1,
                  {0xB3, 0xFF, 0x01, 0x10},
                  {0xA9, 0xEF, 0x00, 0x08}},
        BlockCase{"insert column 7",
                  WithRow(InsertGlyphColumn, 7),
                  4,
                  0,
                  1,
                  {0xB3, 0xFF, 0x01, 0x80},
                  {0xB2, 0xFE, 0x00, 0x80}},
        BlockCase{"delete column 0",
                  WithRow(DeleteGlyphColumn, 0),
                  4,
                  0,
                  1,
                  {0xB3, 0xFF, 0x01, 0x80},
                  {0x66, 0xFE, 0x02, 0x00}},
        BlockCase{"delete column 3",
                  WithRow(DeleteGlyphColumn, 3),
                  4,
                  0,
                  1,
                  {0xB3, 0xFF, 0x10, 0x08},
                  {0xA6, 0xFE, 0x00, 0x10}},
        BlockCase{"delete column 7",
                  WithRow(DeleteGlyphColumn, 7),
                  4,
                  0,
                  1,
                  {0xB3, 0xFF, 0x01, 0x80},
                  {0xB2, 0xFE, 0x00, 0x80}},
        BlockCase{"column outside the glyph",
                  WithRow(DeleteGlyphColumn, 8),
                  4,
                  0,
                  1,
                  {0xB3, 0xFF, 0x01, 0x80},
                  {0xB3, 0xFF, 0x01, 0x80}},
        BlockCase{"height 8 spares rows 8..31",
                  InvertGlyphs,
                  8,
                  0,
                  256,
                  {0, 1, 2, 3, 4, 5, 6, 7},
                  {0xFF, 0xFE, 0xFD, 0xFC, 0xFB, 0xFA, 0xF9, 0xF8}},
        BlockCase{"height 16",
                  RollGlyphsUp,
                  16,
                  32,
                  1,
                  {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
                  {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 1}}),
    [](const testing::TestParamInfo<BlockCase>& info) { return std::to_string(info.index); });

// A transform together with the length of its cycle. Rolling up returns after as many steps as
// there are rows, which no fixed number can express, hence the 0.
struct CycleCase {
    std::string name;
    Transform transform;
    int times;  // applications that bring every glyph back; 0 stands for the height
};

// Gives failure messages the case name in place of a dump of the object's bytes.
std::ostream& operator<<(std::ostream& out, const CycleCase& c) {
    return out << c.name;
}

class TransformCycleTest : public testing::TestWithParam<CycleCase> {};

// Over every height, one application changes the image and a full cycle restores it.
TEST_P(TransformCycleTest, FullCycleRestoresEveryHeight) {
    const CycleCase& c = GetParam();
    // Each height starts from a fresh image, so a failure at one height cannot spoil the next. The
    // upper bound is included.
    for (CharHeight height = kMinCharHeight; height <= kMaxCharHeight; ++height) {
        std::unique_ptr<FontImage> image = BusyImage();
        const FontImage original = *image;
        // At height 14 rolling up runs 14 times, whereas rolling left runs 8 times at any height,
        // once for each column.
        const int times = c.times == 0 ? height : c.times;
        c.transform(*image, 0, kGlyphCount, height);
        // Without this check a transform that does nothing would pass, because the image would
        // trivially equal the original at the end.
        EXPECT_NE(*image, original) << "height " << height;
        // Counts from 1 because the first application was already made above.
        for (int i = 1; i < times; ++i) {
            c.transform(*image, 0, kGlyphCount, height);
        }
        EXPECT_EQ(*image, original) << "height " << height;
    }
}

INSTANTIATE_TEST_SUITE_P(Transforms, TransformCycleTest,
                         testing::Values(CycleCase{"invert", InvertGlyphs, 2},
                                         CycleCase{"mirror", MirrorGlyphs, 2},
                                         CycleCase{"flip", FlipGlyphsVertical, 2},
                                         CycleCase{"roll left", RollGlyphsLeft, 8},
                                         CycleCase{"roll up", RollGlyphsUp, 0}),
                         [](const testing::TestParamInfo<CycleCase>& info) {
                             // GoogleTest allows only letters, digits and underscores in a
                             // parameter name, so "roll left" becomes roll_left.
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// A block or height that reaches past the image is cut to it instead of writing beyond.
TEST(BlockTransformBoundsTest, ArgumentsPastTheImageAreCut) {
    std::unique_ptr<FontImage> image = BusyImage();
    const FontImage original = *image;
    // The block would run to slot 269 and the height to row 39. What remains is slots 250 to 255
    // with all their 32 rows.
    InvertGlyphs(*image, 250, 20, 40);
    for (int code = 0; code < kGlyphCount; ++code) {
        for (int row = 0; row < kSlotBytes; ++row) {
            // The ~ operator works on int, so the cast is needed to get back to a byte: 0x05
            // becomes -6 and then 0xFA. Slots below 250 must be unchanged, which also rules out
            // wrapping round to the start.
            const std::uint8_t expected =
                code >= 250 ? static_cast<std::uint8_t>(~original[code][row]) : original[code][row];
            ASSERT_EQ((*image)[code][row], expected) << "code " << code << " row " << row;
        }
    }
}

// The two steps build on each other: shrinking to 8 zeroes rows 8 to 31, and growing to 16 must
// then leave the image as it is, because the rows it gains are already blank.
TEST(ResizeGlyphsTest, ShrinkingClearsTheRowsBelowAndGrowingBringsBlankRows) {
    std::unique_ptr<FontImage> image = BusyImage();
    const FontImage original = *image;

    ResizeGlyphs(*image, 0, 8);
    for (int code = 0; code < kGlyphCount; ++code) {
        for (int row = 0; row < kSlotBytes; ++row) {
            ASSERT_EQ((*image)[code][row], row < 8 ? original[code][row] : 0)
                << "code " << code << " row " << row;
        }
    }
    // The reference for growing is the shrunk image, not the first one: the rows that were cut do
    // not come back.
    const FontImage shrunk = *image;
    ResizeGlyphs(*image, 0, 16);
    EXPECT_EQ(*image, shrunk);
}

// Here rowsKept is the smaller of newHeight and the rows left in the slot from firstRow on.
// Starting at 28 with height 16 leaves 32 - 28 = 4.
struct ResizeCase {
    int firstRow;
    CharHeight newHeight;
    int rowsKept;  // rows firstRow.. that land at the top; everything below them is zero
};

// Describes the case in failure messages, since this suite has no names of its own.
std::ostream& operator<<(std::ostream& out, const ResizeCase& c) {
    return out << "first row " << c.firstRow << " new height " << c.newHeight;
}

class ResizeGlyphsMoveTest : public testing::TestWithParam<ResizeCase> {};

// Checks moving and clearing together: rows up to rowsKept come from further down the same slot,
// and the rest must be zero although the busy pattern filled them before.
TEST_P(ResizeGlyphsMoveTest, MovesTheChosenRowsToTheTop) {
    const ResizeCase& c = GetParam();
    std::unique_ptr<FontImage> image = BusyImage();
    const FontImage original = *image;
    ResizeGlyphs(*image, c.firstRow, c.newHeight);
    for (int code = 0; code < kGlyphCount; ++code) {
        for (int row = 0; row < kSlotBytes; ++row) {
            // The condition also guards the index: with first row 28 only rows 28 to 31 of the
            // original are read, never one past the slot.
            const std::uint8_t expected = row < c.rowsKept ? original[code][c.firstRow + row] : 0;
            ASSERT_EQ((*image)[code][row], expected) << "code " << code << " row " << row;
        }
    }
}

// In the first case rows 2 to 5 land on rows 0 to 3. The second takes rows 5 to 20: ResizeGlyphs
// is not told the old height, so any row of the slot can be moved.
INSTANTIATE_TEST_SUITE_P(Rows, ResizeGlyphsMoveTest,
                         testing::Values(ResizeCase{2, 4, 4}, ResizeCase{5, 16, 16},
                                         ResizeCase{0, 4, 4},
                                         // only the slot's own rows 28..31 exist to move
                                         ResizeCase{28, 16, 4}));

}  // namespace
}  // namespace korvelin
