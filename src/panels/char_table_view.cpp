#include "panels/char_table_view.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "document/font_document.h"
#include "panels/shift_keys.h"
#include "platform/toolkit/draw_buffer.h"
#include "platform/toolkit/key_codes.h"
#include "ui/commands.h"
#include "video/adapter_operations.h"

namespace korvelin {

namespace {

constexpr int kCodesPerRow = 16;
constexpr int kRows = 16;
// A separator cell before every code, then the row's closing bar.
constexpr int kColumns = 2 * kCodesPerRow + 1;

// Interface glyphs, drawn from bank 1.
constexpr std::uint8_t kLeftBar = 221;
constexpr std::uint8_t kRightBar = 222;
constexpr std::uint8_t kHiddenGlyph = 186;

// The palette: characters have dark foregrounds (bank 0, the working font), separators bright
// ones (bank 1, the bars). Entries 3 to 6 are the block's colours, with and without the focus;
// 7 to 9 those of a glyph that differs from the file's, outside the block and in it with and
// without the focus: a background of their own, the separators keep the block's.
constexpr std::array<std::uint8_t, 9> kPalette = {46, 47, 48, 49, 50, 51, 73, 74, 75};
constexpr std::uint8_t kCharColour = 1;
constexpr std::uint8_t kSeparatorColour = 2;
constexpr std::uint8_t kFocusedBlockCharColour = 3;
constexpr std::uint8_t kFocusedBlockSeparatorColour = 4;
constexpr std::uint8_t kBlockCharColour = 5;
constexpr std::uint8_t kBlockSeparatorColour = 6;
constexpr std::uint8_t kChangedCharColour = 7;
constexpr std::uint8_t kFocusedBlockChangedCharColour = 8;
constexpr std::uint8_t kBlockChangedCharColour = 9;

struct KeyMove {
    std::uint16_t keyCode;
    int (*target)(int current);
};

const std::array<KeyMove, 10> kKeyMoves = {{
    {tk::kKeyLeft, [](int current) { return current - 1; }},
    {tk::kKeyRight, [](int current) { return current + 1; }},
    {tk::kKeyUp, [](int current) { return current - kCodesPerRow; }},
    {tk::kKeyDown, [](int current) { return current + kCodesPerRow; }},
    {tk::kKeyHome, [](int current) { return current - current % kCodesPerRow; }},
    {tk::kKeyEnd, [](int current) { return current - current % kCodesPerRow + 15; }},
    {tk::kKeyPgUp, [](int current) { return current % kCodesPerRow; }},
    {tk::kKeyPgDn, [](int current) { return current % kCodesPerRow + 240; }},
    {tk::kKeyCtrlPgUp, [](int) { return 0; }},
    {tk::kKeyCtrlPgDn, [](int) { return 255; }},
}};

std::optional<int> MoveTarget(const tk::Event& event, int current) {
    if (event.what == tk::EventKind::KeyDown) {
        for (const KeyMove& move : kKeyMoves) {
            if (event.keyCode == move.keyCode) {
                return move.target(current);
            }
        }
    } else if (event.IsCommand(CmdNextChar)) {
        return current + 1;
    } else if (event.IsCommand(CmdPrevChar)) {
        return current - 1;
    }
    return std::nullopt;
}

}  // namespace

CharTableView::CharTableView(tk::Rect bounds, FontDocument& document, pc::Machine& machine)
    : DocumentView({bounds.a, bounds.a + tk::Point{kColumns, kRows}}, document), machine_(machine) {
    SetOption(tk::ViewOption::Selectable, true);
    SetHelpCtx(HcCharTable);
    SetEventMask(GetEventMask() | tk::kMouseDownEvents);
}

void CharTableView::SetCurrentChar(int code) {
    Document().MoveCurrentChar(code, IsShiftDown(machine_));
}

void CharTableView::DocumentChanged(const DocumentChange& change) {
    // A save (which comes with the name) may change the mark of any glyph.
    if (change.glyphsShown || change.name) {
        DrawView();
        return;
    }
    // The marks of changed glyphs follow the glyphs. Of what a cell shows, the block decides only
    // whether its code, and the code before it, lie in it, and a row's closing bar whether its
    // last code does: a new block changes the codes from the first to the last of the old and
    // the new block together, and no other.
    std::optional<GlyphRange> codes = change.glyphs;
    if (change.block) {
        const GlyphRange block{std::min(drawnFirst_, Document().First()),
                               std::max(drawnLast_, Document().Last())};
        codes = codes ? GlyphRange{std::min(codes->first, block.first),
                                   std::max(codes->last, block.last)}
                      : block;
    }
    if (codes) {
        DrawCodes(*codes);
    }
}

// The rows that show the codes.
void CharTableView::DrawCodes(GlyphRange codes) {
    if (!Exposed()) {
        return;
    }
    DrawRows(codes.first / kCodesPerRow, codes.last / kCodesPerRow);
    ResetCursor();
}

void CharTableView::Draw() {
    DrawRows(0, kRows - 1);
}

void CharTableView::DrawRows(int firstRow, int lastRow) {
    const int first = Document().First();
    const int last = Document().Last();
    const bool focused = GetState(tk::ViewState::Focused);
    const std::uint8_t charAttr = MapColor(kCharColour);
    const std::uint8_t separatorAttr = MapColor(kSeparatorColour);
    const std::uint8_t blockCharAttr =
        MapColor(focused ? kFocusedBlockCharColour : kBlockCharColour);
    const std::uint8_t blockSeparatorAttr =
        MapColor(focused ? kFocusedBlockSeparatorColour : kBlockSeparatorColour);
    const std::uint8_t changedAttr = MapColor(kChangedCharColour);
    const std::uint8_t blockChangedAttr =
        MapColor(focused ? kFocusedBlockChangedCharColour : kBlockChangedCharColour);
    const bool hidden = Document().GlyphsHidden();

    for (int row = firstRow; row <= lastRow; ++row) {
        tk::DrawBuffer line;
        std::uint8_t rowEndAttr = separatorAttr;
        for (int i = 0; i < kCodesPerRow; ++i) {
            const int code = row * kCodesPerRow + i;
            const bool inBlock = first <= code && code <= last;
            const std::uint8_t sepAttr = inBlock ? blockSeparatorAttr : separatorAttr;
            if (i > 0 && code - 1 == last) {
                line.FillCells(2 * i, kRightBar, blockSeparatorAttr, 1);
            } else if (i == 0 || code == first) {
                line.FillCells(2 * i, kLeftBar, sepAttr, 1);
            } else {
                line.FillCells(2 * i, ' ', sepAttr, 1);
            }
            const bool changed = Document().GlyphChanged(code);
            const std::uint8_t attr = changed ? (inBlock ? blockChangedAttr : changedAttr)
                                              : (inBlock ? blockCharAttr : charAttr);
            if (hidden) {
                line.FillCells(2 * i + 1, kHiddenGlyph, attr | kInterfaceFontAttributeBit, 1);
            } else {
                line.FillCells(2 * i + 1, static_cast<std::uint8_t>(code), attr, 1);
            }
            rowEndAttr = sepAttr;
        }
        line.FillCells(kColumns - 1, kRightBar, rowEndAttr, 1);
        WriteLine(0, row, kColumns, 1, line);
    }
    drawnFirst_ = first;
    drawnLast_ = last;
}

tk::Palette CharTableView::GetPalette() const {
    return kPalette;
}

// The code in the cell, or in the cell right of a separator.
int CharTableView::CodeAt(tk::Point local) {
    const int column = std::clamp(local.x / 2, 0, kCodesPerRow - 1);
    const int row = std::clamp(local.y, 0, kRows - 1);
    return row * kCodesPerRow + column;
}

// A click makes its code the current character, and a Shift click or a drag stretches the block
// from the current character to it; a double click goes on to the glyph editor as Enter does.
void CharTableView::HandleMouseDown(tk::Event& event) {
    Document().MoveCurrentChar(CodeAt(MakeLocal(event.mouse.where)), IsShiftDown(machine_));
    const bool doubleClick = event.mouse.doubleClick;
    tk::Event tracked = event;
    while (MouseEvent(tracked, tk::kMouseMoveEvents)) {
        const int code = CodeAt(MakeLocal(tracked.mouse.where));
        if (code != Document().Block().current) {
            Document().MoveCurrentChar(code, true);
        }
    }
    if (doubleClick) {
        PutEvent(tk::Event::KeyDown(tk::kKeyEnter));
    }
}

bool CharTableView::HandleEvent(tk::Event& event) {
    View::HandleEvent(event);
    if (event.what == tk::EventKind::MouseDown) {
        HandleMouseDown(event);
        event.Clear();
        return true;
    }
    const std::optional<int> target = MoveTarget(event, Document().Block().current);
    if (!target) {
        return false;
    }
    SetCurrentChar(*target);
    event.Clear();
    return true;
}

void CharTableView::SetState(tk::ViewState flag, bool enable) {
    View::SetState(flag, enable);
    if (flag == tk::ViewState::Focused) {
        DrawView();
    }
}

}  // namespace korvelin
