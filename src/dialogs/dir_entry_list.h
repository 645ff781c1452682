// The entries of the file dialog's list and the order they are shown in.
#pragma once

#include <cstdint>
#include <string>

#include "platform/toolkit/collections/sorted_collection.h"

namespace korvelin {

// One file or directory of the browsed directory, under its long name as DOS reports it (an 8.3
// name in upper case, a name the code page cannot show by its alias).
struct DirEntry {
    std::uint8_t attributes = 0;  // DOS attribute bits
    std::string name;

    bool IsDirectory() const;
};

// Files in name order first, then directories in name order, then "..": the order in which the
// user finds what the dialog is for before what it only leads to. Names compare byte by byte, so
// Cyrillic names follow Latin ones. Equal names are the same entry.
struct DirEntryOrder {
    int operator()(const DirEntry& a, const DirEntry& b) const;
};

using DirEntryList = tk::SortedCollection<DirEntry, DirEntryOrder>;

}  // namespace korvelin
