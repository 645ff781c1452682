/*
 * Turns the stat facts of a host file into DOS attribute bits and a packed local date and time.
 */
#include "platform/dos/host_attributes.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/dos/dos.h"

namespace dos {

bool IsWritable(int directoryFd, const char* name, const struct stat& status) {
    return (status.st_mode & S_IWUSR) != 0 && faccessat(directoryFd, name, W_OK, AT_EACCESS) == 0;
}

std::uint8_t AttributesOf(const struct stat& status, bool writable, std::string_view hostName) {
    std::uint8_t attributes = S_ISDIR(status.st_mode) ? attr::kDirectory : attr::kArchive;
    if (!writable) {
        attributes |= attr::kReadOnly;
    }
    if (!hostName.empty() && hostName.front() == '.') {
        attributes |= attr::kHidden;
    }
    return attributes;
}

PackedDateTime PackDateTime(std::time_t moment) {
    std::tm local{};
    // tm_year counts from 1900, so 80 is 1980 and 207 is 2107, the last year whose offset, 127,
    // fits seven bits.
    if (localtime_r(&moment, &local) == nullptr || local.tm_year < 80) {
        return {0x0021, 0};  // 1 January 1980, midnight
    }
    if (local.tm_year > 207) {
        return {0xFF9F, 0xBF7D};  // 31 December 2107, 23:59:58
    }
    PackedDateTime packed;
    // 17 May 2024 has tm_year 124 and tm_mon 4, which gives 44 << 9 | 5 << 5 | 17 = 0x58B1. The
    // month needs the + 1 because tm_mon starts at 0.
    packed.date = static_cast<std::uint16_t>(((local.tm_year - 80) << 9) |
                                             ((local.tm_mon + 1) << 5) | local.tm_mday);
    packed.time = static_cast<std::uint16_t>((local.tm_hour << 11) | (local.tm_min << 5) |
                                             (local.tm_sec / 2));
    return packed;
}

}  // namespace dos
