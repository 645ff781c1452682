// The message boxes of the file commands: a missing, a wrongly sized, an unreadable and an
// unwritten file, and the questions before a file is overwritten.
#pragma once

#include <optional>
#include <string_view>

#include "platform/dos/dos.h"

namespace tk {
class Program;
}

namespace korvelin {

// Each box stands in `program`'s desktop.
// "Файл NAME" then, on a line of its own, "не найден.".
void ReportFileNotFound(tk::Program& program, std::string_view name);
// "Файл NAME.EXT невеpного фоpмата." on one line; the caller passes the short form of the name.
void ReportWrongFormat(tk::Program& program, std::string_view shortName);
// "Файл NAME.EXT" then "- сжатый файл кодовых страниц.": a .CPX file, or DR-DOS's, whose fonts
// are not stored glyph by glyph.
void ReportCompressedCodePageFile(tk::Program& program, std::string_view shortName);
// "Ошибка чтения файла NAME." on one line: the file opened but its bytes could not be read whole.
void ReportReadError(tk::Program& program, std::string_view shortName);
// "Файл NAME" then "не записан.": the file on disk is as it was before the save.
void ReportNotWritten(tk::Program& program, std::string_view name);

// True when the save may go on: the file is new, or the user agreed to overwrite it. Only a file
// that can be opened for reading and writing is asked about; a read-only one is written as a new
// one would be, and its save fails and says so.
bool ConfirmOverwrite(tk::Program& program, dos::Dos& dos, std::string_view name);

// The file `name` reaches as it is now; nothing when there is none.
std::optional<dos::FileIdentity> SeeFile(const dos::Dos& dos, std::string_view name);

// True when a write to `name` may go on: the file is still as `seen` (when it was read, saved, or
// agreed to be overwritten), or it is gone and is written anew, or the user agrees to overwrite
// what another program made of it.
bool ConfirmUnchangedSince(tk::Program& program, const dos::Dos& dos, std::string_view name,
                           const std::optional<dos::FileIdentity>& seen);

}  // namespace korvelin
