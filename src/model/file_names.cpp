#include "model/file_names.h"

#include <algorithm>

#include "platform/pc/cp866.h"

namespace korvelin {

namespace {

std::string_view Cut(std::string_view text, std::size_t length) {
    return text.substr(0, std::min(text.size(), length));
}

}  // namespace

bool FileExists(dos::Dos& dos, std::string_view name) {
    const dos::Result<dos::Handle> handle = dos.Open(name, dos::OpenMode::Read);
    if (!handle) {
        return false;
    }
    (void)dos.Close(*handle);
    return true;
}

std::string CurrentDirectory(const dos::Dos& dos) {
    const dos::Result<std::string> reported = dos.CurrentDirectory();
    std::string directory;
    if (reported) {
        directory = Cut(*reported, kMaxPathLength);
    } else {
        directory = std::string(1, static_cast<char>('A' + dos.CurrentDrive())) + ":";
    }
    if (directory.empty() || directory.back() != '\\') {
        // A path cut at the limit gives up its last character so that the backslash still fits.
        directory = Cut(directory, kMaxPathLength - 1);
        directory += '\\';
    }
    return directory;
}

std::string ShortFileName(const dos::Dos& dos, std::string_view name) {
    const std::string fullPath = dos.ExpandPath(name);
    const dos::PathParts parts = dos::Dos::SplitPath(fullPath);
    return std::string(Cut(UpperCase866(parts.name + parts.extension), kMaxPathLength));
}

std::string UpperCase866(std::string_view text) {
    return cp866::UpperCase(text);
}

}  // namespace korvelin
