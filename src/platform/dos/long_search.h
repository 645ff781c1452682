// Find-first and find-next by long names: the entries of one directory that match a long wildcard.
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

struct LongSearchState {
    std::vector<LongSearchRecord> found;
    std::size_t next = 0;
};

// Every entry whose long name matches the last component of `pattern` (a long DOS path) and
// whose hidden, system and directory bits are in `attributeMask`, "." and ".." first in a
// subdirectory. Fails when the directory is missing or cannot be read.
Result<std::shared_ptr<LongSearchState>> StartLongSearch(const DriveTable& drives,
                                                         std::string_view pattern,
                                                         std::uint8_t attributeMask);

// Copies the next found entry into `record`; NoMoreFiles when none is left.
Status TakeNextLongEntry(std::shared_ptr<LongSearchState> state, LongSearchRecord& record);

}  // namespace dos
