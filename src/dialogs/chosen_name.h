// What a name typed in the file dialog stands for: a full path in the browsed directory.
#pragma once

#include <string>
#include <string_view>

namespace dos {
class Dos;
}

namespace korvelin {

// The typed text, blanks around it dropped, as a full upper-case path: relative to `directory`
// (the browsed one, ending in "\") unless it starts with "\" or a drive. What it leaves out is
// taken from `wildcard`: nothing typed is the directory with the wildcard, a missing name is the
// wildcard's name, and a name without an extension gets the wildcard's extension, whose "?" and
// "*" are dropped unless the name is a pattern itself (MYFONT with "*.F*" is MYFONT.F, with "*.*"
// MYFONT followed by a lone dot, which DOS reads as no extension). A name that is a directory
// stays as it is. The path is never cut; the dialog refuses one that is too long.
std::string ResolveChosenName(dos::Dos& dos, std::string_view text, std::string_view directory,
                              std::string_view wildcard);

}  // namespace korvelin
