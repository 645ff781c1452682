// Long file names: which host names DOS can show whole, how they match, and how new ones are made.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/dos/short_names.h"

namespace dos {

// True for a character that no long name holds (code page 866 byte): control characters and
// \ / : * ? " < > |.
bool IsForbiddenLongNameCharacter(char c);

// Whether `name` (code page 866) can be one component of a long path: not empty, not "." or
// "..", no forbidden character.
bool IsLongName(std::string_view name);

// The name by which the long-name services show a host entry: its 8.3 name when the host name is
// its own DOS name (upper-cased, whatever its case on disk), else the host name in code page 866
// when it is valid UTF-8 of the code page and a valid long name, else its alias.
std::string LongNameOf(const NamePair& names);

// The host name that a new file named `component` (code page 866) gets: the lower-case form of an
// 8.3 name, as the 8.3 services make it, or the long name as typed. Nothing for a component that
// is no long name.
std::optional<std::string> HostNameForLongName(std::string_view component);

// Wildcards over long names, without regard to case: "*" matches any run of characters, dots
// included, "?" any one character, and a pattern ending in ".*" also matches a name without a
// dot ("*.*" matches every name).
bool MatchesLongWildcard(std::string_view pattern, std::string_view name);

}  // namespace dos
