// The Unicode table of a PSF file as the tests read it, by a reader of their own: for each glyph
// its entries as text, "U+0410" for a code point and "U+0041+U+030A" for a sequence.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/console_fonts.h"
#include "support/temp_dir.h"

namespace testsupport {

// "U+0410": four hexadecimal digits at least, upper case.
std::string CodePointName(char32_t codePoint);

// One list of entries for each glyph, in the table's order; nothing when the header announces
// no table or the table ends before the last glyph's end mark.
std::optional<std::vector<std::vector<std::string>>> PsfUnicodeEntries(const ConsoleFontFile& font);

// The entries of one glyph joined by single spaces, as the editor and the converter list them:
// the code points first, then the sequences.
std::string EntriesLine(const std::vector<std::string>& entries);

// The lines kbd's psfxtable writes of the table of `psf` in `dir` ("0x041\tU+0041 ..."),
// without its comments; a failure to run it fails the test.
std::string PsfxtableText(const TempDir& dir, const std::string& psf);

}  // namespace testsupport
