// The glyph editor panel: the pixels of the block's highest glyph, and every edit of the block.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "document/glyph_buffer.h"
#include "model/font_image.h"
#include "panels/document_view.h"

namespace tk {
class Program;
}

namespace korvelin {

// Shows the document's glyph at the block's last code, `Height()` rows of it, with a marker; its
// edits change every glyph of the block through the document.
class GlyphEditorView : public DocumentView {
  public:
    // Only the top-left corner of `bounds` counts: the editor is 16 columns by the document's
    // height in rows. The overlay dialog and its message run in `program`, whose Shift keys
    // paint.
    GlyphEditorView(tk::Rect bounds, FontDocument& document, tk::Program& program);

    int MarkerX() const { return markerX_; }
    int MarkerY() const { return markerY_; }

    // A new height puts the marker at (0, 0) without painting and resizes the view; a new block
    // or changed glyphs redraw it.
    void DocumentChanged(const DocumentChange& change) override;
    void Draw() override;
    tk::Palette GetPalette() const override;
    bool HandleEvent(tk::Event& event) override;
    void SetState(tk::ViewState flag, bool enable) override;

  private:
    // The marker goes home and the view takes the document's height.
    void TakeHeight();
    // The marker wraps around the grid's edges. While a Shift key is down the move paints the
    // cell it leaves and the cell it reaches with drawValue_, in every glyph of the block; all
    // the moves of one drag make one step of the font's history.
    void MoveMarker(int x, int y);
    // The pixel under the marker in the glyph shown, which is the block's highest.
    bool PointAtMarker() const;
    // Sets or clears pixel `point` (column, row) in every glyph of the block.
    void PaintPoint(FontImage& font, tk::Point point, bool value) const;
    // One change of every glyph of the block, made through the document.
    void EditBlock(const std::function<void(FontImage&)>& edit);
    // The marker's pixel becomes the opposite of what the shown glyph holds there, in every glyph.
    void TogglePixel();
    std::optional<tk::Point> PixelAt(tk::Point local) const;
    void PaintLine(FontImage& font, tk::Point from, tk::Point to, bool value) const;
    void HandleMouseDown(const tk::Event& event);
    // The marker moves and block edits of the key, if it has one.
    bool HandleKey(std::uint16_t keyCode, std::uint8_t charCode);

    // Ctrl-Ins, Shift-Ins and Alt-=, which reach the editor from every panel.
    bool HandleBufferCommand(std::uint16_t command);
    // The bitwise mode chosen in the overlay dialog, or Cancelled; an empty buffer is reported
    // instead of asking.
    OverlayMode AskOverlayMode() const;

    tk::Program& program_;
    int markerX_ = 0;
    int markerY_ = 0;
    // What a Shift drag paints: the opposite of the pixel under the marker when a Shift key last
    // went down.
    bool drawValue_ = false;
};

}  // namespace korvelin
