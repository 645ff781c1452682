// Help lines: how a stored line of a topic turns into the characters the help window shows.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvelin {

inline constexpr std::size_t kMaxHelpLine = 255;
// In an expanded line each "~" switches between the normal and the highlighted colour.
inline constexpr char kHelpHighlightMark = '~';

// Byte by byte: 01h shows the next byte as it is; 00h and 02h-1Eh stand for that many blanks;
// 1Fh c n for n copies of c; anything else is itself. An escape whose operands lie past the end
// of the line ends it, and the result is cut to 255 characters.
std::string ExpandHelpLine(std::string_view stored);

}  // namespace korvelin
