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

// The name part of a path as the program shows it in status texts, headers and messages: an
// existing file's name as DOS's long-name services show it (an 8.3 name upper-cased, a long one
// as on disk: C:\FONTS\my.fnt gives MY.FNT, Z:\USR\LAT2-T~1.GZ gives Lat2-Terminus16.psf.gz), any
// other as ShownName gives it.
std::string ShortFileName(const dos::Dos& dos, std::string_view name);

// A name as typed, shown the way DOS would show it: upper-cased when its last component is an
// 8.3 name, as it is when that is a long name.
std::string ShownName(std::string_view name);

// Ends a text cut to the room it has: a control character, which no file name holds, drawn as a
// triangle pointing on.
inline constexpr char kCutMark = '\x10';

// The text as it fits in `width` columns: whole, or cut and ended with kCutMark.
std::string FitToWidth(std::string_view text, std::size_t width);

// The full path by long names of a file or directory, or `name` itself when DOS cannot give one.
std::string LongPathOf(const dos::Dos& dos, std::string_view name);

// Latin a-z and Cyrillic а-я become upper case; every other byte, ё included, stays.
std::string UpperCase866(std::string_view text);

}  // namespace korvelin
