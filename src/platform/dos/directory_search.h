// Find-first and find-next: the entries of one directory that match a wildcard and a mask.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/dos/drive_table.h"
#include "platform/dos/result.h"

namespace dos {

// The entries a search found when it started, and how far find-next has gone through them.
struct SearchState {
    std::vector<SearchRecord> found;
    std::size_t next = 0;
};

// Every entry that `pattern` (a DOS path whose last component may hold wildcards) and
// `attributeMask` select, "." and ".." first in a subdirectory. Fails when the directory is
// missing or cannot be read.
Result<std::shared_ptr<SearchState>> StartSearch(const DriveTable& drives, std::string_view pattern,
                                                 std::uint8_t attributeMask);

// Copies the next found entry into `record`; NoMoreFiles when none is left.
Status TakeNextEntry(std::shared_ptr<SearchState> state, SearchRecord& record);

// Normal files always match; hidden, system and directory entries only when the mask has
// their bits.
bool MatchesAttributeMask(std::uint8_t attributes, std::uint8_t attributeMask);

}  // namespace dos
