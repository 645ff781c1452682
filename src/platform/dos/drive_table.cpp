/*
 * Maps drive numbers to host directories and holds the current drive and directories that path
 * expansion starts from. Apart from Select, the methods that take a drive number do not check it,
 * so callers test IsValid first.
 */
#include "platform/dos/drive_table.h"

#include <utility>

namespace dos {

DriveTable::DriveTable(std::filesystem::path startDirectory, std::filesystem::path hostRoot)
    : startDirectory_(std::move(startDirectory)), hostRoot_(std::move(hostRoot)) {}

bool DriveTable::IsValid(std::uint8_t drive) const {
    return drive == kDriveC || drive == kDriveZ;
}

const std::filesystem::path& DriveTable::HostRoot(std::uint8_t drive) const {
    // Every number other than C: gets the Z: root, even an invalid one.
    return drive == kDriveC ? startDirectory_ : hostRoot_;
}

bool DriveTable::Select(std::uint8_t drive) {
    if (!IsValid(drive)) {
        return false;
    }
    current_ = drive;
    return true;
}

std::string DriveTable::CurrentDirectory(std::uint8_t drive) const {
    // Drive 2 with "SUB\DIR" stored gives "C:\SUB\DIR"; an empty entry gives "C:\".
    return std::string{static_cast<char>('A' + drive), ':', '\\'} + currentDirectories_[drive];
}

void DriveTable::SetCurrentDirectory(std::uint8_t drive, std::string components) {
    currentDirectories_[drive] = std::move(components);
}

std::string DriveTable::Expand(std::string_view path) const {
    return ExpandDosPath(path, current_, currentDirectories_);
}

std::string DriveTable::ExpandLong(std::string_view path) const {
    return ExpandLongDosPath(path, current_, currentDirectories_);
}

}  // namespace dos
