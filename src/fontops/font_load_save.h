// Moving the working font between the workspace and font files: raw, or PSF console fonts.
#pragma once

#include <string>

#include "model/console_font_file.h"

namespace korvelin {

class FontWorkspace;

// Opens the editor on the font named on the command line. The file is taken only when it opens,
// still has a valid size and is read whole; otherwise the adapter's font stays, without a name,
// and a message box says why.
void LoadStartupFont(FontWorkspace& workspace);

// F3: a font chosen in the file dialog replaces the working one, after the save question. The
// file is tested before the question and again after it (the save may have rewritten that very
// file), and the font, its name and its height are taken only when every byte was read; any
// other outcome leaves the workspace as it was and says why in a message box.
void LoadFont(FontWorkspace& workspace);

// Writes the working font to its file, or to one chosen in the file dialog when it has no file
// of its own (the adapter's, or an extracted one); true when the font was written, which gives
// it that name and clears its modified mark. A save that fails says so and changes nothing.
bool SaveFont(FontWorkspace& workspace);

// Shift-F2: writes the working font to a file chosen in the file dialog; the overwrite question
// comes even for the font's own file. Cancelled or failed, the font keeps its name and mark.
void SaveFontAs(FontWorkspace& workspace);

// The name chosen in the font's save dialog, which offers files of the font's format; empty when
// the dialog was not confirmed.
std::string AskSaveName(FontFileFormat format);

}  // namespace korvelin
