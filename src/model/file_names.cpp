/*
 * Asks DOS about a path or shapes it as text for the screen, keeping no state between calls. Where
 * DOS gives no answer, the path helpers fall back on the name they were given or on the drive
 * letter, so their callers get a string and not an error. Upper-casing goes through code page 866,
 * so Cyrillic names change too.
 */
#include "model/file_names.h"

#include <algorithm>

#include "platform/dos/short_names.h"
#include "platform/pc/cp866.h"

namespace korvelin {

namespace {

std::string_view Cut(std::string_view text, std::size_t length) {
    return text.substr(0, std::min(text.size(), length));
}

// What follows the last "\", "/" or drive colon.
std::string_view LastComponent(std::string_view path) {
    const std::size_t separator = path.find_last_of("\\/:");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

}  // namespace

bool FileExists(dos::Dos& dos, std::string_view name) {
    const dos::Result<dos::Handle> handle = dos.LongOpen(name, dos::OpenMode::Read);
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
        // DOS numbers drives from 0 here: drive 2 gives "C:", and the step below makes it "C:\".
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
    const dos::Result<std::string> fullPath = dos.LongFullPath(name);
    if (!fullPath) {
        return ShownName(LastComponent(name));
    }
    return std::string(LastComponent(*fullPath));
}

std::string ShownName(std::string_view name) {
    const std::string_view last = LastComponent(name);
    // Only the last component decides, but the folders before it are upper-cased along with it.
    if (!dos::IsShortName(UpperCase866(last))) {
        return std::string(name);
    }
    return UpperCase866(name);
}

std::string FitToWidth(std::string_view text, std::size_t width) {
    if (text.size() <= width) {
        return std::string(text);
    }
    // With no columns, width - 1 below would wrap round to the largest size and the whole text
    // would come back.
    if (width == 0) {
        return {};
    }
    // The mark takes one column itself: 9 characters in a width of 8 become 7 and the mark.
    return std::string(text.substr(0, width - 1)) + kCutMark;
}

std::string LongPathOf(const dos::Dos& dos, std::string_view name) {
    const dos::Result<std::string> fullPath = dos.LongFullPath(name);
    return fullPath ? *fullPath : std::string(name);
}

std::string UpperCase866(std::string_view text) {
    return cp866::UpperCase(text);
}

}  // namespace korvelin
