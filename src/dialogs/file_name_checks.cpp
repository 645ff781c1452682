#include "dialogs/file_name_checks.h"

#include <cstdint>
#include <string>

#include "dialogs/chosen_name.h"
#include "platform/dos/long_names.h"

namespace korvelin {

namespace {

constexpr std::uint8_t kEveryEntry = dos::attr::kReadOnly | dos::attr::kHidden |
                                     dos::attr::kSystem | dos::attr::kDirectory |
                                     dos::attr::kArchive;

// "X:\" is three characters; anything longer names a directory below a root.
constexpr std::size_t kRootLength = 3;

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

std::optional<dos::LongSearchRecord> FindEntry(dos::Dos& dos, std::string_view fullPath) {
    const std::string name = SplitLongPath(fullPath).name;
    if (name.empty() || HasWildcard(name)) {
        return std::nullopt;
    }
    // The search matches without regard to case, so it may find a case twin first.
    dos::LongSearchRecord found;
    for (dos::Status status = dos.LongFindFirst(fullPath, kEveryEntry, found); status.Ok();
         status = dos.LongFindNext(found)) {
        if (found.longName == name) {
            return found;
        }
    }
    return std::nullopt;
}

bool IsPathValid(dos::Dos& dos, std::string_view path) {
    if (HasWildcard(path)) {
        return false;
    }
    const dos::Result<std::string> full = dos.LongFullPath(path);
    if (!full) {
        return false;
    }
    if (full->size() <= kRootLength) {
        return IsDriveValid(dos, full->front());
    }
    std::string directory = *full;
    if (directory.back() == '\\') {
        directory.pop_back();
    }
    return IsDirectory(dos, directory);
}

bool IsDirectory(dos::Dos& dos, std::string_view name) {
    const dos::Result<std::string> full = dos.LongFullPath(name);
    if (!full) {
        return false;
    }
    const std::optional<dos::LongSearchRecord> entry = FindEntry(dos, *full);
    return entry && (entry->attributes & dos::attr::kDirectory) != 0;
}

bool IsEntry(dos::Dos& dos, std::string_view name) {
    const dos::Result<std::string> full = dos.LongFullPath(name);
    return full && FindEntry(dos, *full).has_value();
}

bool HasWildcard(std::string_view text) {
    return text.find_first_of("?*") != std::string_view::npos;
}

bool IsValidFileName(dos::Dos& dos, std::string_view name) {
    const LongPathParts parts = SplitLongPath(name);
    if (!parts.directory.empty() && !IsPathValid(dos, parts.directory)) {
        return false;
    }
    return dos::IsLongName(parts.name);
}

}  // namespace korvelin
