// The editor's one screen: the title banner, the three panels and the lines above and below them.
#pragma once

namespace korvelin {

class FontWorkspace;

// Creates the views in a fixed order, each in front of those before it, so that the character
// table, inserted last, has the focus and Tab goes from it to the editor, then to the sample text.
void BuildLayout(FontWorkspace& workspace);

}  // namespace korvelin
