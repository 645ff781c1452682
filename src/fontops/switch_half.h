// F8: the editor turns to the other half of a font of 512 glyphs.
#pragma once

namespace tk {
class Program;
}

namespace korvelin {

class FontDocument;

// Of a font of 512 glyphs, the other half goes into bank 0 and the table, the glyph editor and the
// sample text show and edit it, the block where it was. A font of 256 glyphs has no other half:
// a message box in `program`'s desktop says so and nothing changes.
void SwitchFontHalf(tk::Program& program, FontDocument& document);

}  // namespace korvelin
