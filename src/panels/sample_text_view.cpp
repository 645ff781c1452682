/*
 * Draws the grid of sample cells and edits it from the keyboard, the mouse and commands.
 * HandleEvent passes keys and commands to handlers that change the text or the block, and then
 * redraws and reports the cursor in one place; a mouse press runs its own tracking loop instead.
 * MoveSampleCursor is the common path for cursor moves outside that loop, so wrapping and
 * collapsing the block are settled there. The panel and the table act on each other through the
 * document: fills take their codes from the table's block, and a single-code fill or a cell chosen
 * for editing moves the table's current character.
 */
#include "panels/sample_text_view.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "document/font_document.h"
#include "panels/sample_files.h"
#include "panels/shift_keys.h"
#include "platform/toolkit/key_codes.h"
#include "platform/toolkit/program.h"
#include "ui/commands.h"

namespace korvelin {

namespace {

// Colours 1 to 3 draw empty and hidden cells from the interface font: outside the block, in it
// while the panel has the focus, in it while it has not. Adding kCharacterColors or
// kTableBlockColors gives the same three cases for a character, drawn from the working font,
// outside or inside the table's block.
constexpr std::uint8_t kOutsideBlockColor = 1;
constexpr std::uint8_t kFocusedBlockColor = 2;
constexpr std::uint8_t kUnfocusedBlockColor = 3;
constexpr std::uint8_t kCharacterColors = 3;
constexpr std::uint8_t kTableBlockColors = 6;
// Colour indices count from 1; the highest is kUnfocusedBlockColor + kTableBlockColors = 3 + 6 =
// 9, hence nine entries.
constexpr std::array<std::uint8_t, 9> kPalette = {52, 53, 54, 55, 56, 57, 58, 59, 60};

// Interface glyphs: two small dots for an empty cell, two hollow boxes while glyphs are hidden.
constexpr std::uint8_t kEmptyCellGlyph = 188;
constexpr std::uint8_t kHiddenCellGlyph = 187;

// The last cell, (20, 15), is 21 * 15 + 20 = 335, the last byte of the text.
std::size_t CellIndex(int x, int y) {
    return static_cast<std::size_t>(kSampleColumns * y + x);
}

// Cell (kSampleColumns, y) is the end of row y, and row kSampleRows the end of the text.
auto CellAt(SampleText& text, int x, int y) {
    return text.begin() + static_cast<std::ptrdiff_t>(CellIndex(x, y));
}

auto RowAt(SampleText& text, int y) {
    return CellAt(text, 0, y);
}

// Typing never leaves its row: the row's last cell drops off.
void InsertCell(SampleText& text, int x, int y, std::uint8_t code) {
    // The ranges overlap and move right, so the copy runs from the back; from the front it would
    // repeat the first cell along the row. With x = 18, cells 18 and 19 go to 19 and 20, and the
    // old cell 20 is lost. With x = 20 nothing is copied and the cell is just overwritten.
    std::copy_backward(CellAt(text, x, y), CellAt(text, kSampleColumns - 1, y),
                       CellAt(text, kSampleColumns, y));
    *CellAt(text, x, y) = code;
}

// Cells right of x move one to the left and an empty one comes in at the end of the row. Here a
// forward copy is right, as the target lies before the source. In the last column only the
// clearing has an effect.
void DeleteCell(SampleText& text, int x, int y) {
    std::copy(CellAt(text, x + 1, y), CellAt(text, kSampleColumns, y), CellAt(text, x, y));
    *CellAt(text, kSampleColumns - 1, y) = 0;
}

// The bottom row drops off.
void InsertRow(SampleText& text, int y) {
    // Copied from the back for the same reason as in InsertCell. On the bottom row the range is
    // empty and the row is only cleared.
    std::copy_backward(RowAt(text, y), RowAt(text, kSampleRows - 1), RowAt(text, kSampleRows));
    std::fill(RowAt(text, y), RowAt(text, y + 1), std::uint8_t{0});
}

// The rows below move up and the bottom row becomes empty; deleting the bottom row itself just
// clears it.
void DeleteRow(SampleText& text, int y) {
    std::copy(RowAt(text, y + 1), RowAt(text, kSampleRows), RowAt(text, y));
    std::fill(RowAt(text, kSampleRows - 1), RowAt(text, kSampleRows), std::uint8_t{0});
}

bool InBlock(const SampleBlock& block, int x, int y) {
    return x >= block.Left() && x <= block.Right() && y >= block.Top() && y <= block.Bottom();
}

// Both sides count within the half shown, as the text holds one-byte codes; ShownHalfBase is added
// only where a full code is needed.
bool InTableBlock(const FontDocument& document, int code) {
    return code >= document.First() && code <= document.Last();
}

}  // namespace

SampleTextView::SampleTextView(tk::Rect bounds, FontDocument& document, tk::Program& program,
                               dos::Dos& dos, tk::View& glyphEditor)
    : DocumentView(bounds, document), program_(program), dos_(dos), glyphEditor_(glyphEditor) {
    SetOption(tk::ViewOption::Selectable, true);
    ShowCursor();
    SetHelpCtx(HcSampleText);
    // Added to the mask the base class has set, so that the events it already takes stay in.
    SetEventMask(GetEventMask() | tk::kMouseDownEvents);
}

// A click puts the cursor in the cell, and a drag stretches the block from there to the cell
// the pointer is over; a Shift click stretches it from where the block was anchored.
void SampleTextView::HandleMouseDown(const tk::Event& event) {
    const auto cellOf = [this](const tk::Event& at) {
        const tk::Point local = MakeLocal(at.mouse.where);
        // A drag can leave the panel, and the clamp keeps the cell inside the text: a local x of
        // 30 becomes 20, and -2 becomes 0.
        return tk::Point{std::clamp(local.x, 0, kSampleColumns - 1),
                         std::clamp(local.y, 0, kSampleRows - 1)};
    };
    const tk::Point start = cellOf(event);
    block_.cursorX = start.x;
    block_.cursorY = start.y;
    if (!IsShiftDown(program_.GetMachine())) {
        block_.anchorX = start.x;
        block_.anchorY = start.y;
    }
    // The first pass handles the press itself, so a click without a drag also places the cursor,
    // redraws and reports. Only the cursor end of the block follows the pointer; the anchor stays
    // as set above.
    tk::Event tracked = event;
    do {
        const tk::Point cell = cellOf(tracked);
        block_.cursorX = cell.x;
        block_.cursorY = cell.y;
        SetCursor(cell.x, cell.y);
        DrawView();
        ReportCursor();
    } while (MouseEvent(tracked, tk::kMouseMoveEvents));
}

void SampleTextView::ReportCursor() const {
    // The callback is empty until OnCursorShown has set one.
    if (cursorShown_) {
        cursorShown_();
    }
}

void SampleTextView::DocumentChanged(const DocumentChange& change) {
    if (change.block || change.glyphsShown) {
        DrawView();
    }
    // The byte under the cursor stays the same, but its full code does not: 65 in the first half
    // is 321 in the second, so the footer must redraw.
    if (change.half) {
        ReportCursor();
    }
}

std::uint8_t SampleTextView::CodeUnderCursor() const {
    return text_[CellIndex(block_.cursorX, block_.cursorY)];
}

int SampleTextView::GlyphUnderCursor() const {
    return Document().ShownHalfBase() + CodeUnderCursor();
}

void SampleTextView::SetText(const SampleText& text) {
    text_ = text;
    // MoveSampleCursor reports the cursor but does not repaint the cells, so the DrawView after it
    // is needed to show the new text.
    MoveSampleCursor(0, 0);
    DrawView();
}

void SampleTextView::Draw() {
    // Mapped once for the whole draw. Palette indices start at 1 and the array at 0, hence the i +
    // 1 here and the colorIndex - 1 below.
    std::array<std::uint8_t, kPalette.size()> attributes{};
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        attributes[i] = MapColor(static_cast<std::uint8_t>(i + 1));
    }
    const bool hidden = Document().GlyphsHidden();
    // A block of one cell is not coloured.
    const bool blockShown = !block_.SingleCell();
    const std::uint8_t blockColor =
        GetState(tk::ViewState::Focused) ? kFocusedBlockColor : kUnfocusedBlockColor;
    for (int y = 0; y < kSampleRows; ++y) {
        tk::DrawBuffer line;
        for (int x = 0; x < kSampleColumns; ++x) {
            std::uint8_t colorIndex =
                blockShown && InBlock(block_, x, y) ? blockColor : kOutsideBlockColor;
            std::uint8_t character = text_[CellIndex(x, y)];
            // Empty is tested before hidden, so empty cells keep their dots while glyphs are
            // hidden. Neither case adds an offset, which keeps both in the interface font's
            // colours 1 to 3.
            if (character == 0) {
                character = kEmptyCellGlyph;
            } else if (hidden) {
                character = kHiddenCellGlyph;
            } else {
                // For a character in the focused sample block and also in the table's block: 2 + 6
                // = 8, which is attributes[7], mapped from palette entry 59.
                colorIndex +=
                    InTableBlock(Document(), character) ? kTableBlockColors : kCharacterColors;
            }
            line.FillCells(x, character, attributes[colorIndex - 1], 1);
        }
        WriteLine(0, y, kSampleColumns, 1, line);
    }
}

tk::Palette SampleTextView::GetPalette() const {
    return kPalette;
}

bool SampleTextView::HandleEvent(tk::Event& event) {
    // The base class sees the event first, and the kinds below are tested on what it leaves.
    View::HandleEvent(event);
    bool handled = false;
    // Returns early because HandleMouseDown has redrawn and reported on each pass of its loop.
    if (event.what == tk::EventKind::MouseDown) {
        HandleMouseDown(event);
        event.Clear();
        return true;
    }
    if (event.what == tk::EventKind::KeyDown) {
        handled = HandleKey(event.keyCode);
    } else if (event.what == tk::EventKind::Command) {
        handled = HandleCommand(event.command);
    }
    // An event not handled is left uncleared, so that other views can still act on it.
    if (!handled) {
        return false;
    }
    // Handlers that only change text_ or block_ rely on this redraw; a new one need only return
    // true.
    DrawView();
    ReportCursor();
    event.Clear();
    return true;
}

void SampleTextView::SetState(tk::ViewState flag, bool enable) {
    // Comes first, since Draw and the footer both ask GetState for the focus and must find the new
    // value.
    View::SetState(flag, enable);
    if (flag == tk::ViewState::Focused) {
        DrawView();
        ReportCursor();
    }
}

// The arrow keys may pass a cell just off the grid and leave the wrapping to MoveSampleCursor. A
// known key counts as handled even when it changes nothing, like Backspace in column 0.
bool SampleTextView::HandleKey(std::uint16_t keyCode) {
    const int x = block_.cursorX;
    const int y = block_.cursorY;
    switch (keyCode) {
        case tk::kKeyUp:
            MoveSampleCursor(x, y - 1);
            return true;
        case tk::kKeyDown:
            MoveSampleCursor(x, y + 1);
            return true;
        case tk::kKeyLeft:
            MoveSampleCursor(x - 1, y);
            return true;
        case tk::kKeyRight:
            MoveSampleCursor(x + 1, y);
            return true;
        case tk::kKeyHome:
            MoveSampleCursor(0, y);
            return true;
        case tk::kKeyEnd:
            MoveSampleCursor(kSampleColumns - 1, y);
            return true;
        case tk::kKeyPgUp:
            MoveSampleCursor(x, 0);
            return true;
        case tk::kKeyPgDn:
            MoveSampleCursor(x, kSampleRows - 1);
            return true;
        case tk::kKeyCtrlPgUp:
            MoveSampleCursor(0, 0);
            return true;
        case tk::kKeyCtrlPgDn:
            MoveSampleCursor(kSampleColumns - 1, kSampleRows - 1);
            return true;
        case tk::kKeyDel:
            DeleteCell(text_, x, y);
            return true;
        case tk::kKeyIns:
            // Inserts an empty cell. It needs its own key, since HandleCharacter takes 0 to mean
            // that the key has no character.
            TypeCode(0);
            return true;
        case tk::kKeyBackspace:
            if (x > 0) {
                DeleteCell(text_, x - 1, y);
                // Set right before the move, which uses the flag up: the block collapses even if
                // Shift is down.
                keepAnchor_ = true;
                MoveSampleCursor(x - 1, y);
            }
            return true;
        case tk::kKeyCtrlEnter:
            InsertRow(text_, y);
            return true;
        default:
            // The low byte of a key code is its character.
            return HandleCharacter(static_cast<std::uint8_t>(keyCode & 0xFF));
    }
}

bool SampleTextView::HandleCharacter(std::uint8_t character) {
    switch (character) {
        case 0:
            // Keys without a character (Alt-X among them) go on to the other handlers.
            return false;
        case tk::kCharCtrlY:
            DeleteRow(text_, block_.cursorY);
            return true;
        case tk::kCharCtrlI:
        case tk::kCharCtrlM:
            InsertRow(text_, block_.cursorY);
            return true;
        default:
            TypeCode(character);
            return true;
    }
}

bool SampleTextView::HandleCommand(std::uint16_t command) {
    switch (command) {
        case CmdFillFromTable:
            FillSampleBlock(Document().First(), Document().Last());
            return true;
        case CmdEditSampleChar:
            EditSampleChar();
            return true;
        case CmdClearSampleBlock:
            // Code 0 empties the cells, and FillSampleBlock then leaves the table and the cursor
            // where they are.
            FillSampleBlock(0, 0);
            return true;
        case CmdLoadSample:
            LoadSampleFile(program_, dos_, *this);
            return true;
        case CmdSaveSample:
            SaveSampleFile(program_, dos_, *this);
            return true;
        default:
            return false;
    }
}

// The row shifts right from the cursor on, and the cursor steps past the new cell. After the last
// column it goes on to the next row, though the text itself does not flow over.
void SampleTextView::TypeCode(std::uint8_t code) {
    InsertCell(text_, block_.cursorX, block_.cursorY, code);
    keepAnchor_ = true;
    MoveSampleCursor(block_.cursorX + 1, block_.cursorY);
}

void SampleTextView::MoveSampleCursor(int x, int y) {
    // The column is settled first, because its wrap can push the row off the grid: (21, 15)
    // becomes (0, 16) and then (0, 0), while (-1, 0) becomes (20, -1) and then (20, 15).
    if (x > kSampleColumns - 1) {
        x = 0;
        ++y;
    } else if (x < 0) {
        x = kSampleColumns - 1;
        --y;
    }
    if (y > kSampleRows - 1) {
        y = 0;
    } else if (y < 0) {
        y = kSampleRows - 1;
    }
    block_.cursorX = x;
    block_.cursorY = y;
    // An edit that moves the cursor on never stretches the block, even with Shift down.
    if (!IsShiftDown(program_.GetMachine()) || keepAnchor_) {
        block_.anchorX = x;
        block_.anchorY = y;
    }
    // The flag holds for one move only; left set, it would stop the next Shift move from
    // stretching the block.
    keepAnchor_ = false;
    SetCursor(x, y);
    ReportCursor();
}

void SampleTextView::FillSampleBlock(int firstCode, int lastCode) {
    int code = firstCode;
    for (int y = block_.Top(); y <= block_.Bottom(); ++y) {
        for (int x = block_.Left(); x <= block_.Right(); ++x) {
            *CellAt(text_, x, y) = static_cast<std::uint8_t>(code);
            // The codes run on from row to row: 65..67 over a block of 2 x 2 cells gives 65, 66 in
            // the first row and 67, 65 in the second.
            if (++code > lastCode) {
                code = firstCode;
            }
        }
    }
    // One character chosen in the table: repeated fills lay down consecutive codes.
    if (firstCode == lastCode && firstCode != 0) {
        // With 65 chosen, the block is filled with 65 and the table is asked to move to 66, ready
        // for the next fill.
        Document().MoveCurrentChar(Document().Block().current + 1,
                                   IsShiftDown(program_.GetMachine()));
        // A block that ends in the last column passes column 21 here, which wraps to the start of
        // the next row.
        MoveSampleCursor(block_.Right() + 1, block_.Bottom());
    }
}

void SampleTextView::EditSampleChar() {
    const std::uint8_t code = CodeUnderCursor();
    // An empty cell holds no character to edit, so the table and the focus stay as they are.
    if (code == 0) {
        return;
    }
    // The table has to be on the character before the glyph editor takes the focus in the next
    // step.
    Document().MoveCurrentChar(code, IsShiftDown(program_.GetMachine()));
    glyphEditor_.Select();
}

}  // namespace korvelin
