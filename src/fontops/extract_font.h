// F6: a font cut out of any file through the extraction dialog's sliding window.
#pragma once

namespace dos {
class Dos;
}
namespace tk {
class Program;
}

namespace korvelin {

class FontDocument;
class FontFiles;

// Asks for a file (any file that can be read; it is only read), then slides the window over it
// with the candidate shown in bank 0 while the table and the sample text show placeholders.
// "Взять это", once the save question of `files` allows, makes the candidate the working font
// with the window's bytes per character as its height, named "+" and the file's NAME.EXT and
// marked modified. Of a working font of 512 glyphs a dialog asks first where the candidate goes:
// into glyphs 0-255 or 256-511 (the other half kept, the name too, as one undoable step; no save
// question), or a new font of 256 glyphs as above. Whatever the answer, the working font is back
// in bank 0 when the dialog closes; cancelling anywhere leaves the font, its name and its mark
// as they were.
void ExtractFont(tk::Program& program, dos::Dos& dos, FontDocument& document, FontFiles& files);

}  // namespace korvelin
