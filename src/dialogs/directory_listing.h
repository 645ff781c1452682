// Reading the browsed directory into the file dialog's list.
#pragma once

#include <memory>
#include <string_view>

#include "dialogs/dir_entry_list.h"

namespace dos {
class Dos;
}

namespace korvelin {

// The entries the file dialog shows for `mask` (a path whose last part is a list of wildcards
// separated by ";", expanded against DOS's current directory), each by its long name: the files
// that match one of the wildcards, neither hidden nor system; every directory, whatever the mask,
// except those whose names start with "."; and ".." below a root. A directory that cannot be
// read gives no files and no directories.
std::unique_ptr<DirEntryList> ReadDirEntries(dos::Dos& dos, std::string_view mask);

}  // namespace korvelin
