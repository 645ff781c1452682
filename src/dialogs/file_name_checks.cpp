#include "dialogs/file_name_checks.h"

#include <cstdint>
#include <string>

#include "platform/dos/dos.h"

namespace korvelin {

namespace {

constexpr std::string_view kForbiddenInNames = ";,=+<>|\"[] ";

// "X:\" is three characters; anything longer names a directory below a root.
constexpr std::size_t kRootLength = 3;

// The directory part up to and including the last "\", and the name before its last dot, both
// uncut: a forbidden character past the eighth one still counts.
struct NameParts {
    std::string_view directory;
    std::string_view stem;
};

NameParts TakeApart(std::string_view name) {
    const std::size_t directoryEnd = dos::Dos::SplitPath(name).directory.size();
    const std::string_view rest = name.substr(directoryEnd);
    return {name.substr(0, directoryEnd), rest.substr(0, rest.rfind('.'))};
}

}  // namespace

bool IsDriveValid(const dos::Dos& dos, char letter) {
    const int drive = letter - 'A';
    if (drive < 0 || drive >= 26) {
        return false;
    }
    // Function 47h numbers the drives from 1 and fails for a drive that does not exist; unlike
    // selecting the drive and back, asking leaves the current drive alone.
    return dos.CurrentDirectory(static_cast<std::uint8_t>(drive + 1)).Ok();
}

bool IsPathValid(dos::Dos& dos, std::string_view path) {
    std::string expanded = dos.ExpandPath(path);
    if (HasWildcard(expanded)) {
        return false;
    }
    if (expanded.size() <= kRootLength) {
        return IsDriveValid(dos, expanded.front());
    }
    if (expanded.back() == '\\') {
        expanded.pop_back();
    }
    return IsDirectory(dos, expanded);
}

bool IsDirectory(dos::Dos& dos, std::string_view name) {
    dos::SearchRecord found;
    return dos.FindFirst(name, dos::attr::kDirectory, found).Ok() &&
           (found.attributes & dos::attr::kDirectory) != 0;
}

bool HasWildcard(std::string_view text) {
    return text.find_first_of("?*") != std::string_view::npos;
}

bool IsValidFileName(dos::Dos& dos, std::string_view name) {
    const NameParts parts = TakeApart(name);
    if (!parts.directory.empty() && !IsPathValid(dos, parts.directory)) {
        return false;
    }
    return parts.directory.find_first_of(kForbiddenInNames) == std::string_view::npos &&
           parts.stem.find_first_of(kForbiddenInNames) == std::string_view::npos;
}

}  // namespace korvelin
