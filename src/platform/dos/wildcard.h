// DOS wildcards over 8.3 names.
#pragma once

#include <string_view>

namespace dos {

bool HasWildcard(std::string_view text);

// Matches as DOS does, field by field over the blank-padded 8-character name and 3-character
// extension: "*" fills the rest of its field with "?", and "?" matches any character, the
// padding included. So "*" alone matches only names without an extension, and "A?.FNT" matches
// A.FNT too. Both sides are compared in upper case.
bool MatchesWildcard(std::string_view pattern, std::string_view name);

}  // namespace dos
