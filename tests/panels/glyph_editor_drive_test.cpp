#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "table_editor_fixture.h"

namespace tabletest {
namespace {

using Glyph = std::array<std::uint8_t, 32>;

Glyph GlyphOf(const std::string& bank, int code) {
    Glyph glyph{};
    for (int row = 0; row < 32; ++row) {
        glyph[static_cast<std::size_t>(row)] =
            static_cast<std::uint8_t>(bank[static_cast<std::size_t>(code * 32 + row)]);
    }
    return glyph;
}

std::string Hex(const Glyph& glyph) {
    std::string text;
    for (std::uint8_t byte : glyph) {
        constexpr char kDigits[] = "0123456789ABCDEF";
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
        text += ' ';
    }
    return text;
}

// Every slot of bank 0 is the file's, except those `change` rewrites.
void ExpectBank(const testsupport::DriveResult& result, int height,
                const std::function<void(int code, Glyph& glyph)>& change) {
    const std::string file = FontSlots(height);
    ASSERT_EQ(result.bank0.size(), file.size());
    for (int code = 0; code < 256; ++code) {
        Glyph expected = GlyphOf(file, code);
        change(code, expected);
        const Glyph actual = GlyphOf(result.bank0, code);
        if (actual != expected) {
            ADD_FAILURE() << "slot " << code << "\n  bank 0:   " << Hex(actual)
                          << "\n  expected: " << Hex(expected);
        }
    }
}

bool ShowsModifiedMark(const testsupport::DriveResult& result) {
    return result.Char(kSourceHeaderRow, 2) == kModifiedMark;
}

std::uint8_t Reversed(std::uint8_t byte) {
    std::uint8_t out = 0;
    for (int bit = 0; bit < 8; ++bit) {
        if ((byte & (1 << bit)) != 0) {
            out = static_cast<std::uint8_t>(out | (0x80 >> bit));
        }
    }
    return out;
}

// Block 65..66 with the editor focused and the marker on column 3 of row 2.
const std::string kToBlockAndMarker =
    "Down Down Down Down Right +shift Right -shift Enter Right Right Right Down Down ";
constexpr int kMarkerColumn = 3;
constexpr int kMarkerRow = 2;

struct TransformCase {
    std::string key;
    int height;
    // The glyph after the key, from the glyph before it, `height` rows in use.
    std::function<void(Glyph& glyph, int height)> expect;
};

void EachRow(Glyph& glyph, int height, std::uint8_t (*rule)(std::uint8_t)) {
    for (int row = 0; row < height; ++row) {
        glyph[static_cast<std::size_t>(row)] = rule(glyph[static_cast<std::size_t>(row)]);
    }
}

// Each transform changes the rows in use of the two glyphs of the block and nothing else.
TEST(GlyphEditor, EveryTransformKeyChangesTheBlockInBankZero) {
    const std::vector<TransformCase> cases = {
        {"Del", 8,
         [](Glyph& g, int h) {
             for (int row = kMarkerRow; row < h - 1; ++row) {
                 g[static_cast<std::size_t>(row)] = g[static_cast<std::size_t>(row + 1)];
             }
             g[static_cast<std::size_t>(h - 1)] = 0;
         }},
        {"Ins", 8,
         [](Glyph& g, int h) {
             for (int row = h - 1; row > kMarkerRow; --row) {
                 g[static_cast<std::size_t>(row)] = g[static_cast<std::size_t>(row - 1)];
             }
             g[kMarkerRow] = 0;
         }},
        {"Ctrl+Right", 8,
         [](Glyph& g, int h) {
             // Columns 0..2 are bits 7..5; from column 3 on the pixels move one right.
             EachRow(g, h, [](std::uint8_t b) {
                 return static_cast<std::uint8_t>((b & 0xE0) | ((b & 0x1F) >> 1));
             });
         }},
        {"Ctrl+Left", 8,
         [](Glyph& g, int h) {
             EachRow(g, h, [](std::uint8_t b) {
                 return static_cast<std::uint8_t>((b & 0xE0) | ((b & 0x0F) << 1));
             });
         }},
        {"Alt+I", 8,
         [](Glyph& g, int h) {
             EachRow(g, h, [](std::uint8_t b) { return static_cast<std::uint8_t>(~b); });
         }},
        {"Alt+V", 8, [](Glyph& g, int h) { std::reverse(g.begin(), g.begin() + h); }},
        {"Alt+V", 16, [](Glyph& g, int h) { std::reverse(g.begin(), g.begin() + h); }},
        {"Alt+H", 8, [](Glyph& g, int h) { EachRow(g, h, Reversed); }},
        {"Alt+R", 8,
         [](Glyph& g, int h) {
             EachRow(g, h,
                     [](std::uint8_t b) { return static_cast<std::uint8_t>((b << 1) | (b >> 7)); });
         }},
        {"Alt+T", 8, [](Glyph& g, int h) { std::rotate(g.begin(), g.begin() + 1, g.begin() + h); }},
        {"Alt+T", 14,
         [](Glyph& g, int h) { std::rotate(g.begin(), g.begin() + 1, g.begin() + h); }},
        {"Alt+C", 8, [](Glyph& g, int) { g.fill(0); }},
    };
    for (const TransformCase& c : cases) {
        SCOPED_TRACE(c.key + " on a font of " + std::to_string(c.height) + " lines");
        const testsupport::DriveResult result = RunOnFont(kToBlockAndMarker + c.key, c.height);
        ASSERT_EQ(result.exitCode, 0) << result.standardError;
        ExpectBank(result, c.height, [&](int code, Glyph& glyph) {
            if (code == 65 || code == 66) {
                c.expect(glyph, c.height);
            }
        });
        EXPECT_TRUE(ShowsModifiedMark(result));
    }
}

// Space gives the marker's pixel of every glyph of the block the opposite of the shown glyph's,
// also in glyphs that held that value already.
TEST(GlyphEditor, SpaceSetsThePixelOfTheWholeBlockFromTheShownGlyph) {
    const std::string keys =
        "Down Down Down Down Right Right Right Right Right Right +shift Right Right Right Right "
        "Right Right Right Right Right -shift Enter Right Right Down Space";
    const testsupport::DriveResult result = RunOnFont(keys, 8);
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    const std::uint8_t bit = 0x80 >> 2;
    const bool shownWasSet = (testsupport::DistinctFont(8)[79 * 8 + 1] & bit) != 0;
    ExpectBank(result, 8, [&](int code, Glyph& glyph) {
        if (code >= 70 && code <= 79) {
            glyph[1] = static_cast<std::uint8_t>(shownWasSet ? glyph[1] & ~bit : glyph[1] | bit);
        }
    });
}

// Glyph 65 of the 8-line font: row 0 is 41h, row 1 E8h, row 7 A3h.
struct DragCase {
    std::string keys;
    int row;
    std::uint8_t expected;
};

TEST(GlyphEditor, ShiftDragsPaintTheCellsTheMarkerLeavesAndReaches) {
    const std::vector<DragCase> cases = {
        // Pixel 0 of row 0 is clear: the drag sets the start and the three cells reached.
        {"+shift Right Right Right -shift", 0, 0xF1},
        // Pixel 0 of row 1 is set: the drag clears four.
        {"Down +shift Right Right Right -shift", 1, 0x08},
        // Home jumps: only the cell left (column 5) and the cell reached (column 0).
        {"Right Right Right Right Right +shift Home -shift", 0, 0xC5},
        // The second Shift key takes the pixel under the marker, now set, and clears on.
        {"+shift Right Right +rshift Right Right -rshift -shift", 0, 0xC1},
        // Left from column 0 paints across the edge, at column 7.
        {"PgDn +shift Left -shift", 7, 0x22},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE("keys: " + c.keys);
        const testsupport::DriveResult result =
            RunOnFont("Down Down Down Down Right Enter " + c.keys, 8);
        ASSERT_EQ(result.exitCode, 0) << result.standardError;
        ExpectBank(result, 8, [&](int code, Glyph& glyph) {
            if (code == 65) {
                glyph[static_cast<std::size_t>(c.row)] = c.expected;
            }
        });
    }
}

struct MarkCase {
    std::string keys;
    bool modified;
    bool bankIsTheFile;
};

// Moves never change the font; the first edit marks it, and it stays marked when an edit undoes
// another.
TEST(GlyphEditor, OnlyEditsMarkTheFontModified) {
    const std::vector<MarkCase> cases = {
        {"", false, true},
        {"Enter Right Down Left Up Home End PgUp PgDn Down", false, true},
        {"Enter +shift -shift Right", false, true},
        {"Enter Space", true, false},
        {"Enter Space Space", true, true},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE("keys: " + c.keys);
        const testsupport::DriveResult result = RunOnFont(c.keys, 8);
        ASSERT_EQ(result.exitCode, 0) << result.standardError;
        EXPECT_EQ(ShowsModifiedMark(result), c.modified);
        EXPECT_EQ(result.bank0 == FontSlots(8), c.bankIsTheFile);
    }
}

struct LookCase {
    std::string keys;
    int code;  // the glyph shown
    int markerX;
    int markerY;
    bool focused;
};

// The editor is as high as the font and shows the block's highest glyph, the marker only while
// it has the focus; moves wrap at the edges.
TEST(GlyphEditor, ShowsTheHighestGlyphOfTheBlockAndTheMarker) {
    const std::vector<LookCase> cases = {
        {"Down Down Down Down Right Enter Right Down", 65, 1, 1, true},
        {"Down Down Down Down Right Enter Right Down Alt+1", 65, 1, 1, false},
        {"Down Down Down Down Right +shift Right Right -shift Enter", 67, 0, 0, true},
        {"Enter Left Up", 0, 7, 7, true},
        {"Enter PgDn Down End Right", 0, 0, 0, true},
    };
    constexpr int kHeight = 8;
    const std::string font = testsupport::DistinctFont(kHeight);
    for (const LookCase& c : cases) {
        SCOPED_TRACE("keys: " + c.keys);
        const testsupport::DriveResult result = RunOnFont(c.keys, kHeight);
        ASSERT_EQ(result.exitCode, 0) << result.standardError;
        for (int y = 0; y < kHeight; ++y) {
            const auto row =
                static_cast<std::uint8_t>(font[static_cast<std::size_t>(c.code * kHeight + y)]);
            for (int x = 0; x < 8; ++x) {
                SCOPED_TRACE("pixel " + std::to_string(x) + ", " + std::to_string(y));
                std::uint8_t attribute = (row & (0x80 >> x)) != 0 ? kPixelSetAttr : kPixelClearAttr;
                if (c.focused && x == c.markerX && y == c.markerY) {
                    attribute = kMarkerAttr;
                }
                EXPECT_EQ(result.Char(kEditorTop + y, kEditorLeft + 2 * x), 209);
                EXPECT_EQ(result.Char(kEditorTop + y, kEditorLeft + 2 * x + 1), 191);
                EXPECT_EQ(result.Attr(kEditorTop + y, kEditorLeft + 2 * x), attribute);
                EXPECT_EQ(result.Attr(kEditorTop + y, kEditorLeft + 2 * x + 1), attribute);
            }
        }
        // Below the eight rows lies the workspace's background, not the editor.
        EXPECT_NE(result.Char(kEditorTop + kHeight, kEditorLeft), 209);
    }
}

}  // namespace
}  // namespace tabletest
