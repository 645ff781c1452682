// The glyph editor's keys: marker moves, and the edits that change every glyph of the block.
#include <array>
#include <cstdint>

#include "document/font_document.h"
#include "model/glyph_transforms.h"
#include "panels/glyph_editor_view.h"
#include "platform/toolkit/key_codes.h"

namespace korvelin {

namespace {

struct MarkerMove {
    std::uint16_t keyCode;
    // Where the marker goes from (x, y) in a grid `height` rows high, before wrapping.
    tk::Point (*target)(int x, int y, CharHeight height);
};

const std::array<MarkerMove, 8> kMarkerMoves = {{
    {tk::kKeyUp,
     [](int x, int y, CharHeight) {
         return tk::Point{x, y - 1};
     }},
    {tk::kKeyDown,
     [](int x, int y, CharHeight) {
         return tk::Point{x, y + 1};
     }},
    {tk::kKeyLeft,
     [](int x, int y, CharHeight) {
         return tk::Point{x - 1, y};
     }},
    {tk::kKeyRight,
     [](int x, int y, CharHeight) {
         return tk::Point{x + 1, y};
     }},
    {tk::kKeyHome,
     [](int, int y, CharHeight) {
         return tk::Point{0, y};
     }},
    {tk::kKeyEnd,
     [](int, int y, CharHeight) {
         return tk::Point{7, y};
     }},
    {tk::kKeyPgUp,
     [](int x, int, CharHeight) {
         return tk::Point{x, 0};
     }},
    {tk::kKeyPgDn,
     [](int x, int, CharHeight height) {
         return tk::Point{x, height - 1};
     }},
}};

// What an edit works on: the block's codes, the rows in use and the marker.
struct BlockArea {
    int first;
    int count;
    CharHeight height;
    int column;
    int row;
};

// Unlike the transforms, clearing takes the whole slot, the rows below the height too.
void ClearBlockGlyphs(FontImage& font, int first, int count) {
    for (int code = first; code < first + count; ++code) {
        font[static_cast<std::size_t>(code)].fill(0);
    }
}

struct BlockEdit {
    std::uint16_t keyCode;
    void (*apply)(FontImage& font, const BlockArea& area);
};

const std::array<BlockEdit, 10> kBlockEdits = {{
    {tk::kKeyDel,
     [](FontImage& font, const BlockArea& a) {
         DeleteGlyphRow(font, a.first, a.count, a.height, a.row);
     }},
    {tk::kKeyIns,
     [](FontImage& font, const BlockArea& a) {
         InsertGlyphRow(font, a.first, a.count, a.height, a.row);
     }},
    {tk::kKeyCtrlRight,
     [](FontImage& font, const BlockArea& a) {
         InsertGlyphColumn(font, a.first, a.count, a.height, a.column);
     }},
    {tk::kKeyCtrlLeft,
     [](FontImage& font, const BlockArea& a) {
         DeleteGlyphColumn(font, a.first, a.count, a.height, a.column);
     }},
    {tk::kKeyAltI,
     [](FontImage& font, const BlockArea& a) { InvertGlyphs(font, a.first, a.count, a.height); }},
    {tk::kKeyAltV,
     [](FontImage& font, const BlockArea& a) {
         FlipGlyphsVertical(font, a.first, a.count, a.height);
     }},
    {tk::kKeyAltH,
     [](FontImage& font, const BlockArea& a) { MirrorGlyphs(font, a.first, a.count, a.height); }},
    {tk::kKeyAltR,
     [](FontImage& font, const BlockArea& a) { RollGlyphsLeft(font, a.first, a.count, a.height); }},
    {tk::kKeyAltT,
     [](FontImage& font, const BlockArea& a) { RollGlyphsUp(font, a.first, a.count, a.height); }},
    {tk::kKeyAltC,
     [](FontImage& font, const BlockArea& a) { ClearBlockGlyphs(font, a.first, a.count); }},
}};

}  // namespace

bool GlyphEditorView::HandleKey(std::uint16_t keyCode, std::uint8_t charCode) {
    for (const MarkerMove& move : kMarkerMoves) {
        if (keyCode == move.keyCode) {
            const tk::Point target = move.target(markerX_, markerY_, Document().Height());
            MoveMarker(target.x, target.y);
            return true;
        }
    }
    for (const BlockEdit& edit : kBlockEdits) {
        if (keyCode == edit.keyCode) {
            const int first = Document().First();
            const BlockArea area{first, Document().Last() - first + 1, Document().Height(),
                                 markerX_, markerY_};
            EditBlock([&](FontImage& font) { edit.apply(font, area); });
            return true;
        }
    }
    // Space toggles whatever its scan code: the keypad and a layout may deliver it differently.
    if (charCode == tk::kCharSpace) {
        TogglePixel();
        return true;
    }
    return false;
}

}  // namespace korvelin
