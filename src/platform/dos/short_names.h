// 8.3 names: what DOS accepts in a name, and the aliases through which it sees long host names.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

// True for a character that DOS refuses in a name or an extension (code page 866 byte).
bool IsForbiddenNameCharacter(char c);

// True when `name` (code page 866) is NAME or NAME.EXT with at most 8 and 3 allowed characters.
bool IsShortName(std::string_view name);

// The 8.3 name that one component of a path refers to, in upper case: a trailing dot means no
// extension, and a longer name or extension is cut to 8 or 3 characters as DOS cuts them.
// Nothing when the component cannot name a file (a forbidden character, a second dot, no name).
std::optional<std::string> NormalizeComponent(std::string_view component);

// The name under which the host creates a file that DOS names `dosName`: its lower-case UTF-8.
std::string HostNameFor(std::string_view dosName);

// Host names of one directory (UTF-8 bytes) paired with the 8.3 names DOS sees them by.
struct NamePair {
    std::string hostName;
    std::string dosName;
};

// Gives every host name its DOS name. A name that, upper-cased, is an 8.3 name keeps it (of two
// that fold together the first in byte order does); every other gets an alias NAME~N.EXT made
// from the first two characters and a hash of its own name, so that other files coming and going
// leave it as it is (only a name of the same hash that sorts before it moves it on to ~2). The
// result is in byte order of the host names.
std::vector<NamePair> AssignShortNames(std::vector<std::string> hostNames);

}  // namespace dos
