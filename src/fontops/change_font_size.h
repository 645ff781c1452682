// F4: the working font takes a new character height.
#pragma once

namespace tk {
class Program;
}

namespace korvelin {

class FontDocument;

// Asks for the height in the font size dialog (in `program`'s desktop), starting at the current
// one. A different height cuts or extends every glyph at the bottom (rows below a lower height
// are lost for good; a greater height brings back only what those rows hold, which is blank
// after any load or cut), marks the font modified and makes it the editor's new document: the
// editor takes the height, the table goes back to code 0 and all 256 glyphs reach bank 0. The
// same height, Esc and "Откат" change nothing. Nothing is painted, whatever the Shift keys do.
void ChangeFontSize(tk::Program& program, FontDocument& document);

}  // namespace korvelin
