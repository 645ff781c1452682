// What the tests of loading and saving fonts read back from a run of the editor: the banks, the
// headers, the message boxes and the files left in the folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/drive_session.h"
#include "support/temp_dir.h"

namespace filetest {

// A bank of 256 slots of 32 bytes with the first `height` rows of each slot from `font` (256
// glyphs of `height` bytes) and zeros below them.
std::string FontInBank(const std::string& font, int height);

// Bank 0 of the editor on the adapter's font: its built-in 16-line font.
std::string BuiltInFontBank();

// The adapter's font as a 16-line font file would hold it, with the editor's Space on code 0's
// top-left pixel (the edit "Tab Space" makes).
std::string EditedBuiltInFont();

// `font` (16 lines) with the same edit.
std::string WithFirstPixelSet(std::string font);

// Whether some row of the screen holds `text` (code page 866 bytes).
bool ScreenShows(const testsupport::DriveResult& result, std::string_view text);

// The font's file as the source header names it, or "BIOS", without the blanks around it.
std::string SourceHeaderName(const testsupport::DriveResult& result);
bool MarkedModified(const testsupport::DriveResult& result);
// "8xN" as the height header shows it (right of the word for a changed current glyph).
std::string HeightHeader(const testsupport::DriveResult& result);
// The rows of the glyph editor's grid.
int EditorRows(const testsupport::DriveResult& result);

// The names in the folder, the drive's own outputs left out, sorted: a failed save leaves no
// file of its own behind.
std::vector<std::string> FolderEntries(const testsupport::TempDir& dir);

// korvelin-drive options that make the file calls named by `rules` fail.
std::vector<std::string> FailIo(const std::vector<std::string>& rules);

// Takes the owner's (and everyone's) write permission away.
void MakeReadOnly(const testsupport::TempDir& dir, std::string_view relative);

}  // namespace filetest
