#include "dialogs/directory_listing.h"

#include <cstdint>
#include <string>

#include "platform/dos/dos.h"

namespace korvelin {

namespace {

constexpr std::uint8_t kFileMask = dos::attr::kReadOnly | dos::attr::kArchive;
constexpr std::size_t kRootLength = 3;  // "X:\"

bool IsDirectory(const dos::SearchRecord& found) {
    return (found.attributes & dos::attr::kDirectory) != 0;
}

void AddFiles(dos::Dos& dos, std::string_view mask, DirEntryList& list) {
    dos::SearchRecord found;
    for (dos::Status status = dos.FindFirst(mask, kFileMask, found); status.Ok();
         status = dos.FindNext(found)) {
        if (!IsDirectory(found)) {
            list.Insert({found.attributes, found.name});
        }
    }
}

// "." and ".." are left out here; the parent is added for every directory below a root, also
// when its own directory cannot be read.
void AddDirectories(dos::Dos& dos, const std::string& directory, DirEntryList& list) {
    dos::SearchRecord found;
    for (dos::Status status = dos.FindFirst(directory + "*.*", dos::attr::kDirectory, found);
         status.Ok(); status = dos.FindNext(found)) {
        if (IsDirectory(found) && !found.name.starts_with('.')) {
            list.Insert({found.attributes, found.name});
        }
    }
    if (directory.size() > kRootLength) {
        list.Insert({dos::attr::kDirectory, ".."});
    }
}

}  // namespace

std::unique_ptr<DirEntryList> ReadDirEntries(dos::Dos& dos, std::string_view mask) {
    const std::string expanded = dos.ExpandPath(mask);
    auto list = std::make_unique<DirEntryList>();
    AddFiles(dos, expanded, *list);
    AddDirectories(dos, dos::Dos::SplitPath(expanded).directory, *list);
    return list;
}

}  // namespace korvelin
