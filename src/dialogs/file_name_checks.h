// The file dialog's tests of what the user typed: drives, directories, wildcards and file names.
#pragma once

#include <optional>
#include <string_view>

#include "platform/dos/dos.h"

namespace korvelin {

// Whether DOS has the drive of this letter (C: and Z:). Only asks; the current drive stays.
bool IsDriveValid(const dos::Dos& dos, char letter);

// The entry that a full path by long names (as LongFullPath gives it) names exactly: the one
// whose long name is its last component. Nothing for a root or a name not in use.
std::optional<dos::LongSearchRecord> FindEntry(dos::Dos& dos, std::string_view fullPath);

// Whether the path names an existing directory or the root of a valid drive; one trailing "\" is
// allowed. A wildcard anywhere in it makes it no directory.
bool IsPathValid(dos::Dos& dos, std::string_view path);

// Whether the path names a directory, or any entry at all.
bool IsDirectory(dos::Dos& dos, std::string_view name);
bool IsEntry(dos::Dos& dos, std::string_view name);

// Whether the text holds "?" or "*".
bool HasWildcard(std::string_view text);

// Whether the name can name a file: its directory part, if any, exists, and its last component
// is a long name (blanks and several dots allowed; none of \ / : * ? " < > | or a control
// character).
bool IsValidFileName(dos::Dos& dos, std::string_view name);

}  // namespace korvelin
