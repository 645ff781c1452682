// The workspace's background: the three boxes that frame the panels, under every other view.
#pragma once

#include "platform/toolkit/view.h"

namespace korvelin {

// Covers the workspace from its third row down. Every colour is bright, so the box pieces come
// from the interface glyphs of bank 1.
class WorkspaceBackground : public tk::View {
  public:
    explicit WorkspaceBackground(tk::Rect bounds);
    void Draw() override;
    tk::Palette GetPalette() const override;
};

}  // namespace korvelin
