// The file-name helpers every file operation shares: existence test, current directory,
// NAME.EXT form of a path and code page 866 upper case.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/dos/dos.h"

namespace korvelin {

// The longest path the two path helpers return.
inline constexpr std::size_t kMaxPathLength = 79;

// True when the file can be opened for reading, a read-only one included; a directory counts as
// absent. Whether a file can also be written is found out when it is saved.
bool FileExists(dos::Dos& dos, std::string_view name);

// "X:\PATH\" of the current drive, always ending in a backslash, at most 79 characters.
std::string CurrentDirectory(const dos::Dos& dos);

// NAME.EXT of a path, upper-cased, for status texts and headers: C:\FONTS\MY.FNT gives MY.FNT.
std::string ShortFileName(const dos::Dos& dos, std::string_view name);

// Latin a-z and Cyrillic а-я become upper case; every other byte, ё included, stays.
std::string UpperCase866(std::string_view text);

}  // namespace korvelin
