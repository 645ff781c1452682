#include "dialogs/directory_listing.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/chosen_name.h"
#include "platform/dos/dos.h"
#include "platform/dos/long_names.h"

namespace korvelin {

namespace {

constexpr std::uint8_t kListedMask =
    dos::attr::kReadOnly | dos::attr::kArchive | dos::attr::kDirectory;
constexpr std::size_t kRootLength = 3;  // "X:\"

bool IsDirectory(const dos::LongSearchRecord& found) {
    return (found.attributes & dos::attr::kDirectory) != 0;
}

bool MatchesOneOf(const std::vector<std::string>& patterns, std::string_view name) {
    return std::any_of(patterns.begin(), patterns.end(), [&](const std::string& pattern) {
        return dos::MatchesLongWildcard(pattern, name);
    });
}

// One pass over the directory finds the files of every pattern and the directories, so that a
// folder of thousands of files is read once. "." and ".." are left out here.
void AddEntries(dos::Dos& dos, const LongPathParts& mask, DirEntryList& list) {
    const std::vector<std::string> patterns = WildcardPatterns(mask.name);
    dos::LongSearchRecord found;
    for (dos::Status status = dos.LongFindFirst(mask.directory + "*", kListedMask, found);
         status.Ok(); status = dos.LongFindNext(found)) {
        const bool listed = IsDirectory(found) ? !found.longName.starts_with('.')
                                               : MatchesOneOf(patterns, found.longName);
        if (listed) {
            list.Insert({found.attributes, found.longName});
        }
    }
}

}  // namespace

std::unique_ptr<DirEntryList> ReadDirEntries(dos::Dos& dos, std::string_view mask) {
    LongPathParts parts = SplitLongPath(mask);
    if (const dos::Result<std::string> full = dos.LongFullPath(parts.directory + ".\\")) {
        parts.directory = *full;
    }
    auto list = std::make_unique<DirEntryList>();
    AddEntries(dos, parts, *list);
    // The parent is there for every directory below a root, also one that cannot be read.
    if (parts.directory.size() > kRootLength) {
        list->Insert({dos::attr::kDirectory, ".."});
    }
    return list;
}

}  // namespace korvelin
