// The file dialog's tests of what the user typed: drives, directories, wildcards and file names.
#pragma once

#include <string_view>

namespace dos {
class Dos;
}

namespace korvelin {

// Whether DOS has the drive of this letter (C: and Z:). Only asks; the current drive stays.
bool IsDriveValid(const dos::Dos& dos, char letter);

// Whether the path names an existing directory or the root of a valid drive; one trailing "\" is
// allowed. A wildcard anywhere in it makes it no directory.
bool IsPathValid(dos::Dos& dos, std::string_view path);

// Whether a directory search finds the name as a directory.
bool IsDirectory(dos::Dos& dos, std::string_view name);

// Whether the text holds "?" or "*".
bool HasWildcard(std::string_view text);

// Whether the name can name a file: its directory part, if any, exists, and neither that part
// nor the name before the extension holds one of ; , = + < > | " [ ] or a blank. The extension
// is not tested.
bool IsValidFileName(dos::Dos& dos, std::string_view name);

}  // namespace korvelin
