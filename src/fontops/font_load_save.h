// Moving the working font between the workspace and raw font files.
#pragma once

namespace korvelin {

class FontWorkspace;

// Opens the editor on the font named on the command line. The file is taken only when it opens,
// still has a valid size and is read whole; otherwise the adapter's font stays, without a name,
// and a message box says why.
void LoadStartupFont(FontWorkspace& workspace);

// Writes the working font to its file; true when the font was written, which clears its modified
// mark. A font without a file of its own (the adapter's, or an extracted one) is not written.
bool SaveFont(FontWorkspace& workspace);

}  // namespace korvelin
