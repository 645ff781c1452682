/*
 * Ranks directory entries by a three-way comparison in which a positive result puts the first
 * argument later.
 */
#include "dialogs/dir_entry_list.h"

#include <string_view>

#include "platform/dos/dos.h"

namespace korvelin {

namespace {

constexpr std::string_view kParent = "..";

}  // namespace

bool DirEntry::IsDirectory() const {
    return (attributes & dos::attr::kDirectory) != 0;
}

int DirEntryOrder::operator()(const DirEntry& a, const DirEntry& b) const {
    if (a.name == b.name) {
        return 0;
    }
    // The parent is tested before the directory attribute, since it would otherwise sort among the
    // directories by its name.
    if (a.name == kParent) {
        return 1;
    }
    if (b.name == kParent) {
        return -1;
    }
    if (a.IsDirectory() != b.IsDirectory()) {
        return a.IsDirectory() ? 1 : -1;
    }
    // std::string compares its characters as unsigned bytes.
    return a.name.compare(b.name) < 0 ? -1 : 1;
}

}  // namespace korvelin
