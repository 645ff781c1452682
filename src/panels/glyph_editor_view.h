// The glyph editor panel: the pixels of the block's highest glyph, and every edit of the block.
#pragma once

#include <cstdint>
#include <functional>

#include "model/font_image.h"
#include "panels/glyph_buffer.h"
#include "platform/toolkit/view.h"

namespace korvelin {

class GlyphEditorView : public tk::View {
  public:
    // Only the top-left corner of `bounds` counts: the editor is 16 columns by `height` rows.
    explicit GlyphEditorView(tk::Rect bounds);
    ~GlyphEditorView() override;

    int First() const { return first_; }
    int Last() const { return last_; }
    CharHeight Height() const { return height_; }
    int MarkerX() const { return markerX_; }
    int MarkerY() const { return markerY_; }

    // Takes the table's block; the marker stays. Redraws the editor.
    void SyncBlock();
    // The height in use, 4..16: the marker goes to (0, 0) without painting, the view resizes and
    // the height header redraws.
    void SetEditorHeight(CharHeight height);
    // Rows from `height` on of every glyph in the internal buffer become zero; the font operations
    // call it after they have cut the font to a new height.
    void ClipBufferRows(CharHeight height);

    void Draw() override;
    tk::Palette GetPalette() const override;
    bool HandleEvent(tk::Event& event) override;
    void SetState(tk::ViewState flag, bool enable) override;

  private:
    // The marker wraps around the grid's edges. While a Shift key is down the move paints the
    // cell it leaves and the cell it reaches with drawValue_, in every glyph of the block; all
    // the moves of one drag make one step of the font's history.
    void MoveMarker(int x, int y);
    // The pixel under the marker in the glyph shown, which is the block's highest.
    bool PointAtMarker() const;
    // Sets or clears pixel `point` (column, row) in every glyph of the block.
    void PaintPoint(FontImage& font, tk::Point point, bool value) const;
    // One change of every glyph of the block, made through the workspace, which installs the
    // block, marks the font modified and redraws the editor.
    void EditBlock(const std::function<void(FontImage&)>& edit);
    // The marker's pixel becomes the opposite of what the shown glyph holds there, in every glyph.
    void TogglePixel();
    // The marker moves and block edits of the key, if it has one.
    bool HandleKey(std::uint16_t keyCode, std::uint8_t charCode);

    // Ctrl-Ins, Shift-Ins and Alt-=, which reach the editor from every panel.
    bool HandleBufferCommand(std::uint16_t command);
    // The buffer becomes a copy of the block's glyphs; the font and its mark stay as they are.
    void CopyBlockToBuffer();
    // Lays the buffer over the block as one edit; an empty buffer or Cancelled changes nothing.
    void PasteBuffer(OverlayMode mode);
    // The bitwise mode chosen in the overlay dialog, or Cancelled; an empty buffer is reported
    // instead of asking.
    OverlayMode AskOverlayMode() const;

    int first_ = 0;
    int last_ = 0;
    CharHeight height_ = kMaxCharHeight;
    int markerX_ = 0;
    int markerY_ = 0;
    // What a Shift drag paints: the opposite of the pixel under the marker when a Shift key last
    // went down.
    bool drawValue_ = false;
    GlyphBuffer buffer_;
};

}  // namespace korvelin
