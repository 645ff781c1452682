/*
 * Compares two constant colour tables with values written out by hand. The DAC table is read as
 * red, green and blue triples, the palette as runs of attributes that HexBytes turns into numbers.
 * The palette test also proves that its runs cover the table from the first entry to the last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hex_bytes.h"
#include "video/application_palette.h"
#include "video/dac_colours.h"

namespace korvelin {
namespace {

TEST(DacColours, HoldTheLevelsOfAllSixteenIndexes) {
    struct Colour {
        int index;
        int red, green, blue;
    };
    const Colour expected[] = {
        {0, 0, 0, 0},     {1, 36, 38, 40}, {2, 42, 44, 46},  {3, 0, 15, 25},
        {4, 50, 10, 20},  {5, 0, 0, 45},   {6, 46, 50, 46},  {7, 63, 63, 63},
        {8, 50, 10, 20},  {9, 26, 28, 30}, {10, 36, 38, 40}, {11, 42, 44, 46},
        {12, 20, 43, 55}, {13, 0, 15, 25}, {14, 0, 0, 0},    {15, 63, 63, 63},
    };
    // Index 12 is read from bytes 36 to 38 and must give 20, 43, 55.
    for (const Colour& c : expected) {
        SCOPED_TRACE("index " + std::to_string(c.index));
        EXPECT_EQ(kDacColours[3 * c.index], c.red);
        EXPECT_EQ(kDacColours[3 * c.index + 1], c.green);
        EXPECT_EQ(kDacColours[3 * c.index + 2], c.blue);
    }
}

TEST(ApplicationPalette, HoldsTheAttributesOfEveryEntry) {
    struct Range {
        int firstEntry;
        std::string attributes;
    };
    // The help window's range starts on the dialogs' last entry, so entry 37 is listed twice.
    const Range expected[] = {
        {1, "2F 0B 00 3F 00 00 00"},
        {8,
         "FD 2D 2F 2F 00 6E 2D 2F 2F 2E 2D FE 21 2F 2F 6E 68 6F 6E 3F 6D 6D 68 63 6F 6E 3F 68 "
         "6A FD"},
        {37, "FD FD CF 3F CD CF"},
        {43, "1B 1F 1D"},
        {46, "17 1A 37 3A 20 2A"},
        {52, "1E 3F 2E 10 37 20 15 36 25"},
        {61, "AE 1B 1B"},
        {64, "1F 1D"},
        {66, "0D 1D 3F"},
        {69, "68 6D"},
        {71, "CF CD"},
        {73, "47 47 40"},
    };
    int nextEntry = 1;
    for (const Range& range : expected) {
        const std::vector<int> attributes = HexBytes(range.attributes);
        // A range may start before nextEntry but not after it. The 30 values from entry 8 on end
        // at 37, so nextEntry is 38 and the range that starts at 37 passes.
        EXPECT_LE(range.firstEntry, nextEntry) << "a gap before entry " << range.firstEntry;
        for (std::size_t i = 0; i < attributes.size(); ++i) {
            const int entry = range.firstEntry + static_cast<int>(i);
            // Entries count from 1 and the array from 0. The check stops the test before a read
            // past the table's end.
            ASSERT_LE(entry, kApplicationPaletteSize);
            EXPECT_EQ(kApplicationPalette[entry - 1], attributes[i]) << "entry " << entry;
        }
        nextEntry = range.firstEntry + static_cast<int>(attributes.size());
    }
    // The last range has three values from entry 73 on, so nextEntry ends at 76 and the table must
    // have 75 entries.
    EXPECT_EQ(nextEntry, kApplicationPaletteSize + 1);
}

}  // namespace
}  // namespace korvelin
