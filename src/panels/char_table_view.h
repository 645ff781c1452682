// The character table panel: all 256 codes of the working font, and the block chosen in them.
#pragma once

#include "panels/document_view.h"

namespace pc {
class Machine;
}

namespace korvelin {

// Draws the document's block; the keys move its current character.
class CharTableView : public DocumentView {
  public:
    // Only the top-left corner of `bounds` counts: the table is 33 x 16 cells. The Shift keys of
    // `machine` stretch the block.
    CharTableView(tk::Rect bounds, FontDocument& document, pc::Machine& machine);

    void DocumentChanged(const DocumentChange& change) override;
    void Draw() override;
    tk::Palette GetPalette() const override;
    bool HandleEvent(tk::Event& event) override;
    void SetState(tk::ViewState flag, bool enable) override;

  private:
    // The current character moves to `code` (wrapped once into 0..255); the anchor stays while a
    // Shift key is down.
    void SetCurrentChar(int code);
    static int CodeAt(tk::Point local);
    void HandleMouseDown(tk::Event& event);
    void DrawCodes(GlyphRange codes);
    // Rows firstRow..lastRow of the table, as the block stands.
    void DrawRows(int firstRow, int lastRow);

    pc::Machine& machine_;
    // The block as the table last drew it; before the first drawing, every code.
    int drawnFirst_ = 0;
    int drawnLast_ = 255;
};

}  // namespace korvelin
