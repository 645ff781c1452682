// Alt-U: the characters the glyph shown in the editor stands for, edited in a dialog.
#pragma once

namespace tk {
class Program;
}

namespace korvelin {

class FontDocument;

// Shows the glyph's code points in the characters dialog (in `program`'s desktop) and takes the
// list typed there as the glyph's, as one step of the history that marks the font modified; Esc
// and "Откат" change nothing, and so does a list equal to the glyph's. A word that is no code
// point is named in a message box, and the dialog comes back with the text as typed. A font
// without a Unicode table gets one, after a question whether codes 32 to 126 start it as
// themselves; code points or sequences that other glyphs stand for are moved here after a
// question ("Нет" gives them to this glyph too, Esc changes nothing).
void EditGlyphCharacters(tk::Program& program, FontDocument& document);

}  // namespace korvelin
