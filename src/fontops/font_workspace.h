// The desktop of the editor's screen: its background, and the router of the font commands.
#pragma once

#include <cstdint>

#include "platform/toolkit/desktop.h"

namespace dos {
class Dos;
}
namespace tk {
class Program;
}

namespace korvelin {

class CharTableView;
class FontDocument;
class FontFiles;
class GlyphEditorView;
class SampleTextView;

// The three panels, which the layout inserts into the workspace and hands to its router.
struct WorkspacePanels {
    CharTableView* table = nullptr;
    GlyphEditorView* editor = nullptr;
    SampleTextView* sample = nullptr;
};

class FontWorkspace : public tk::Desktop {
  public:
    // The font operations run their dialogs in `program`, reach files through `dos` and change
    // `document`; `files` keeps the document's font files.
    FontWorkspace(tk::Rect bounds, tk::Program& program, dos::Dos& dos, FontDocument& document,
                  FontFiles& files);

    void SetPanels(WorkspacePanels panels) { panels_ = panels; }

    // Tab moves the focus to the next panel, F5 hides or shows the glyphs of bank 0 and goes on
    // to the panels, and the font commands are routed whatever has the focus.
    bool HandleEvent(tk::Event& event) override;

  private:
    // Sends a panel command on to its panel, moves the focus, or runs a font operation; false
    // when the command is none of the workspace's.
    bool RouteCommand(std::uint16_t command);

    tk::Program& program_;
    dos::Dos& dos_;
    FontDocument& document_;
    FontFiles& files_;
    WorkspacePanels panels_;
};

}  // namespace korvelin
