#include "dialogs/directory_listing.h"

#include <cstdint>
#include <string>

#include "dialogs/chosen_name.h"
#include "platform/dos/dos.h"

namespace korvelin {

namespace {

constexpr std::uint8_t kFileMask = dos::attr::kReadOnly | dos::attr::kArchive;
constexpr std::size_t kRootLength = 3;  // "X:\"

bool IsDirectory(const dos::LongSearchRecord& found) {
    return (found.attributes & dos::attr::kDirectory) != 0;
}

// The files of each pattern of the list; a file two patterns match is the same entry once.
void AddFiles(dos::Dos& dos, const LongPathParts& mask, DirEntryList& list) {
    for (const std::string& pattern : WildcardPatterns(mask.name)) {
        dos::LongSearchRecord found;
        for (dos::Status status = dos.LongFindFirst(mask.directory + pattern, kFileMask, found);
             status.Ok(); status = dos.LongFindNext(found)) {
            if (!IsDirectory(found)) {
                list.Insert({found.attributes, found.longName});
            }
        }
    }
}

// "." and ".." are left out here; the parent is added for every directory below a root, also
// when its own directory cannot be read.
void AddDirectories(dos::Dos& dos, const std::string& directory, DirEntryList& list) {
    dos::LongSearchRecord found;
    for (dos::Status status = dos.LongFindFirst(directory + "*", dos::attr::kDirectory, found);
         status.Ok(); status = dos.LongFindNext(found)) {
        if (IsDirectory(found) && !found.longName.starts_with('.')) {
            list.Insert({found.attributes, found.longName});
        }
    }
    if (directory.size() > kRootLength) {
        list.Insert({dos::attr::kDirectory, ".."});
    }
}

}  // namespace

std::unique_ptr<DirEntryList> ReadDirEntries(dos::Dos& dos, std::string_view mask) {
    LongPathParts parts = SplitLongPath(mask);
    if (const dos::Result<std::string> full = dos.LongFullPath(parts.directory + ".\\")) {
        parts.directory = *full;
    }
    auto list = std::make_unique<DirEntryList>();
    AddFiles(dos, parts, *list);
    AddDirectories(dos, parts.directory, *list);
    return list;
}

}  // namespace korvelin
