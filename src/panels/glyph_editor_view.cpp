/*
 * Draws the pixels of the block's last glyph and turns mouse and command events into changes of
 * the whole block. What a pixel holds is read from that one glyph, while PaintPoint writes the
 * chosen value into every glyph from the first code to the last, so glyphs that differed at a
 * pixel agree there afterwards. Changes go through the document, as single edits or as drags, and
 * DocumentChanged redraws when the document reports them. The marker is shared by drawing, keys
 * and mouse, and must stay inside the 8 by height grid, because it indexes the glyph's rows
 * directly.
 */
#include "panels/glyph_editor_view.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "document/font_document.h"
#include "panels/shift_keys.h"
#include "platform/pc/mouse_driver.h"
#include "platform/toolkit/draw_buffer.h"
#include "platform/toolkit/program.h"
#include "ui/commands.h"

namespace korvelin {

namespace {

constexpr int kGlyphWidth = 8;
// Every pixel takes two cells, so that the grid's cells come out nearly square.
constexpr int kColumns = 2 * kGlyphWidth;

// The two halves of a rounded cell, interface glyphs of bank 1; the colour tells clear, set and
// marker apart.
constexpr std::uint8_t kCellLeftHalf = 209;
constexpr std::uint8_t kCellRightHalf = 191;

constexpr std::array<std::uint8_t, 3> kPalette = {43, 44, 45};
constexpr std::uint8_t kClearColour = 1;
constexpr std::uint8_t kSetColour = 2;
constexpr std::uint8_t kMarkerColour = 3;

// Pixel x of a row is bit 7 - x: bit 7 is the leftmost pixel.
constexpr std::uint8_t PixelBit(int x) {
    // Holds for x in 0..7 only: x = 2 gives 0x20, while x = 8 would give 0 and touch no pixel.
    return static_cast<std::uint8_t>(0x80 >> x);
}

}  // namespace

GlyphEditorView::GlyphEditorView(tk::Rect bounds, FontDocument& document, tk::Program& program)
    : DocumentView({bounds.a, bounds.a + tk::Point{kColumns, document.Height()}}, document),
      program_(program) {
    SetOption(tk::ViewOption::Selectable, true);
    SetHelpCtx(HcGlyphEditor);
    SetEventMask(GetEventMask() | tk::kMouseDownEvents);
}

void GlyphEditorView::DocumentChanged(const DocumentChange& change) {
    // A new height is dealt with first and alone, since the old marker row may lie beyond the new
    // last row.
    if (change.height) {
        TakeHeight();
    } else if (change.glyphs || change.block) {
        DrawView();
    }
}

void GlyphEditorView::TakeHeight() {
    markerX_ = 0;
    markerY_ = 0;
    const tk::Rect bounds{Origin(), Origin() + tk::Point{kColumns, Document().Height()}};
    // The marker may have moved even though the size is the same, so the view is still drawn
    // again.
    if (bounds == GetBounds()) {
        DrawView();
    } else {
        Locate(bounds);
    }
}

void GlyphEditorView::MoveMarker(int x, int y) {
    const CharHeight height = Document().Height();
    // Any overshoot lands on the opposite edge, whatever its size: x = -1 becomes 7 and x = 8
    // becomes 0.
    x = x < 0 ? kGlyphWidth - 1 : (x > kGlyphWidth - 1 ? 0 : x);
    y = y < 0 ? height - 1 : (y > height - 1 ? 0 : y);
    // The cell being left is noted before the fields change, and the fields change before the
    // drag, so a redraw during the drag already finds the marker in its new cell.
    const tk::Point left{markerX_, markerY_};
    const tk::Point reached{x, y};
    markerX_ = x;
    markerY_ = y;
    if (IsShiftDown(program_.GetMachine())) {
        Document().DragGlyphs(Document().First(), Document().Last(), [&](FontImage& font) {
            PaintPoint(font, left, drawValue_);
            PaintPoint(font, reached, drawValue_);
        });
    } else {
        DrawView();
    }
}

bool GlyphEditorView::PointAtMarker() const {
    const FontImage& font = Document().Font();
    return (font[static_cast<std::size_t>(Document().Last())][static_cast<std::size_t>(markerY_)] &
            PixelBit(markerX_)) != 0;
}

void GlyphEditorView::PaintPoint(FontImage& font, tk::Point point, bool value) const {
    const std::uint8_t bit = PixelBit(point.x);
    for (int code = Document().First(); code <= Document().Last(); ++code) {
        std::uint8_t& row = font[static_cast<std::size_t>(code)][static_cast<std::size_t>(point.y)];
        // For x = 2 the bit is 0x20: a row of 0x81 becomes 0xA1 when set, and clearing turns it
        // back to 0x81. The other seven pixels are kept.
        row = value ? static_cast<std::uint8_t>(row | bit) : static_cast<std::uint8_t>(row & ~bit);
    }
}

void GlyphEditorView::EditBlock(const std::function<void(FontImage&)>& edit) {
    Document().EditGlyphs(Document().First(), Document().Last(), edit);
}

void GlyphEditorView::TogglePixel() {
    // Taken once, before the edit: the last glyph is itself among those painted, and all of them
    // must get the same value.
    const bool value = !PointAtMarker();
    EditBlock([&](FontImage& font) { PaintPoint(font, {markerX_, markerY_}, value); });
}

void GlyphEditorView::Draw() {
    const bool focused = GetState(tk::ViewState::Focused);
    const std::array<std::uint8_t, 3> attrs = {MapColor(kClearColour), MapColor(kSetColour),
                                               MapColor(kMarkerColour)};
    const GlyphSlot& glyph = Document().Font()[static_cast<std::size_t>(Document().Last())];
    for (int y = 0; y < Document().Height(); ++y) {
        tk::DrawBuffer line;
        for (int x = 0; x < kGlyphWidth; ++x) {
            std::uint8_t colour = kClearColour;
            // The marker hides whether its pixel is set, and without the focus it is not drawn, so
            // the glyph shows whole.
            if (focused && x == markerX_ && y == markerY_) {
                colour = kMarkerColour;
            } else if ((glyph[static_cast<std::size_t>(y)] & PixelBit(x)) != 0) {
                colour = kSetColour;
            }
            // Colours count from 1 and the array from 0.
            const std::uint8_t attr = attrs[colour - 1];
            line.FillCells(2 * x, kCellLeftHalf, attr, 1);
            line.FillCells(2 * x + 1, kCellRightHalf, attr, 1);
        }
        WriteLine(0, y, kColumns, 1, line);
    }
}

tk::Palette GlyphEditorView::GetPalette() const {
    return kPalette;
}

// The pixel in the cell: each pixel is two columns wide.
std::optional<tk::Point> GlyphEditorView::PixelAt(tk::Point local) const {
    if (!GetExtent().Contains(local)) {
        return std::nullopt;
    }
    return tk::Point{local.x / 2, local.y};
}

// Every pixel on the straight line from `from` to `to`, so that a quick drag leaves no gaps.
void GlyphEditorView::PaintLine(FontImage& font, tk::Point from, tk::Point to, bool value) const {
    // The longer axis gives the steps, so it advances one pixel at a time. From (1, 1) to (4, 2)
    // there are 3 steps, painting (1, 1), (2, 1), (3, 1) and (4, 2), as the division drops
    // fractions. With both ends equal there are 0 steps, and the one point is painted without
    // dividing.
    const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    for (int i = 0; i <= steps; ++i) {
        const int x = steps == 0 ? from.x : from.x + (to.x - from.x) * i / steps;
        const int y = steps == 0 ? from.y : from.y + (to.y - from.y) * i / steps;
        PaintPoint(font, {x, y}, value);
    }
}

// A press moves the marker to the pixel and sets it to the opposite of what it holds (a right
// press clears it); a drag paints every pixel it passes with that value. The press and the drag
// are one step of the font's history.
void GlyphEditorView::HandleMouseDown(const tk::Event& event) {
    const std::optional<tk::Point> start = PixelAt(MakeLocal(event.mouse.where));
    if (!start) {
        return;
    }
    markerX_ = start->x;
    markerY_ = start->y;
    // The marker must already stand on the pressed pixel, since PointAtMarker reads there. The
    // value then holds for the whole drag.
    const bool value = (event.mouse.buttons & pc::kLeftButton) != 0 && !PointAtMarker();
    Document().DragGlyphs(Document().First(), Document().Last(),
                          [&](FontImage& font) { PaintPoint(font, *start, value); });
    tk::Event tracked = event;
    while (MouseEvent(tracked, tk::kMouseMoveEvents)) {
        const tk::Point local = MakeLocal(tracked.mouse.where);
        // A pointer outside the view paints along the nearest edge: column 20 halves to 10 and is
        // held at 7.
        const tk::Point reached{std::clamp(local.x / 2, 0, kGlyphWidth - 1),
                                std::clamp(local.y, 0, Document().Height() - 1)};
        const tk::Point left{markerX_, markerY_};
        // Moving between the two halves of a cell reaches no new pixel.
        if (reached == left) {
            continue;
        }
        markerX_ = reached.x;
        markerY_ = reached.y;
        Document().DragGlyphs(Document().First(), Document().Last(),
                              [&](FontImage& font) { PaintLine(font, left, reached, value); });
    }
    Document().EndDrag();
    DrawView();
}

bool GlyphEditorView::HandleEvent(tk::Event& event) {
    // The base goes first, and the kind of event is looked at only afterwards, so an event it has
    // cleared is not acted on below.
    View::HandleEvent(event);
    bool handled = false;
    if (event.what == tk::EventKind::MouseDown) {
        HandleMouseDown(event);
        handled = true;
    } else if (event.what == tk::EventKind::KeyDown) {
        handled = HandleKey(event.keyCode, event.CharCode());
    } else if (event.IsCommand(CmdShiftPressed)) {
        // Fixed before the first move paints, because painting changes the very pixel this is read
        // from.
        drawValue_ = !PointAtMarker();
        handled = true;
    } else if (event.IsCommand(CmdTogglePixel)) {
        TogglePixel();
        handled = true;
    } else if (event.what == tk::EventKind::Command) {
        // A command the buffer handler does not know leaves the event uncleared, so other views
        // can still take it.
        handled = HandleBufferCommand(event.command);
    }
    if (handled) {
        event.Clear();
    }
    return handled;
}

void GlyphEditorView::SetState(tk::ViewState flag, bool enable) {
    // The base records the new state first, because Draw reads the focus from it to decide on the
    // marker.
    View::SetState(flag, enable);
    if (flag == tk::ViewState::Focused) {
        DrawView();
    }
}

}  // namespace korvelin
