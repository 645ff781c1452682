// The editor's one screen: the title banner, the three panels and the lines above and below them.
#pragma once

#include "fontops/font_workspace.h"

namespace dos {
class Dos;
}
namespace tk {
class Program;
}

namespace korvelin {

class FontDocument;

// Creates the views in a fixed order, each in front of those before it, so that the character
// table, inserted last, has the focus and Tab goes from it to the editor, then to the sample text.
// Each view is handed the document it shows and what else it needs: `program` for its dialogs
// and its Shift keys, `dos` for its files. The workspace's router is given the panels, which are
// returned too.
WorkspacePanels BuildLayout(FontWorkspace& workspace, FontDocument& document, tk::Program& program,
                            dos::Dos& dos);

}  // namespace korvelin
