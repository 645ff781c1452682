// DOS attribute bits and packed times for host files.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <ctime>
#include <string_view>

namespace dos {

// Whether DOS may write the file at `name` below the open directory `directoryFd`. The owner's
// write bit counts as well as the access check, so that a read-only file is read-only for root
// too.
bool IsWritable(int directoryFd, const char* name, const struct stat& status);

// Directory, archive for files, hidden for names beginning with ".", read-only when not writable.
std::uint8_t AttributesOf(const struct stat& status, bool writable, std::string_view hostName);

struct PackedDateTime {
    std::uint16_t date = 0;  // year - 1980 in bits 15..9, month 8..5, day 4..0
    std::uint16_t time = 0;  // hours in bits 15..11, minutes 10..5, seconds / 2 in 4..0
};

// The local date and time of `moment` as DOS packs them, held to the years 1980..2107 that the
// packing can hold.
PackedDateTime PackDateTime(std::time_t moment);

}  // namespace dos
