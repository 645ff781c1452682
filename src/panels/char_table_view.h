// The character table panel: all 256 codes of the working font, and the block chosen in them.
#pragma once

#include "panels/char_selection.h"
#include "platform/toolkit/view.h"

namespace korvelin {

class CharTableView : public tk::View {
  public:
    // Only the top-left corner of `bounds` counts: the table is 33 x 16 cells.
    explicit CharTableView(tk::Rect bounds);
    ~CharTableView() override;

    const CharSelection& Selection() const { return selection_; }

    // The one way `current` changes: wraps once into 0..255, keeps the anchor while a Shift key
    // is down, hands the block to the glyph editor and redraws the footers and the sample panel.
    // The caller redraws the table.
    void SetCurrentChar(int code);
    // What the font operations use after a new font arrives: the block collapses to `code`
    // whatever the Shift keys do; then as SetCurrentChar, and the table redraws.
    void ResetCurrentChar(int code);
    // The block comes back as it was (an undo shows the block its step changed); then as
    // ResetCurrentChar.
    void SelectBlock(CharSelection selection);

    void Draw() override;
    tk::Palette GetPalette() const override;
    bool HandleEvent(tk::Event& event) override;
    void SetState(tk::ViewState flag, bool enable) override;

  private:
    // The editor takes the new block; the footers and the sample text show it.
    void ShowSelection();

    CharSelection selection_;
};

}  // namespace korvelin
