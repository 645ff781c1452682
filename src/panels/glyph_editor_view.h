// The glyph editor panel: the pixels of the block's highest glyph, and every edit of the block.
#pragma once

#include <cstdint>
#include <functional>

#include "model/font_image.h"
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

    void Draw() override;
    tk::Palette GetPalette() const override;
    bool HandleEvent(tk::Event& event) override;
    void SetState(tk::ViewState flag, bool enable) override;

  private:
    // The marker wraps around the grid's edges. While a Shift key is down the move paints the
    // cell it leaves and the cell it reaches with drawValue_, in every glyph of the block.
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

    int first_ = 0;
    int last_ = 0;
    CharHeight height_ = kMaxCharHeight;
    int markerX_ = 0;
    int markerY_ = 0;
    // What a Shift drag paints: the opposite of the pixel under the marker when a Shift key last
    // went down.
    bool drawValue_ = false;
};

}  // namespace korvelin
