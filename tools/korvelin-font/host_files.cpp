/*
 * Moves whole files between the host and memory, with failures given as messages that name the
 * path. Reading goes block by block, so the limit stops an oversized file before all of it is in
 * memory. Writing goes to a temporary name and reaches the real one by a rename.
 */
#include "host_files.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

namespace fonttool {

namespace {

// Later calls can overwrite errno, so this has to be called right after the failure, before any
// clean-up.
std::string Reason() {
    return std::strerror(errno);
}

}  // namespace

Outcome<std::vector<std::uint8_t>> ReadHostFile(const std::filesystem::path& path,
                                                std::size_t limit) {
    std::error_code error;
    // On some systems a directory opens like a file and fails only when read, so it is caught
    // first. With the error code the query does not throw, and a path that cannot be examined goes
    // on to fail at the open.
    if (std::filesystem::is_directory(path, error)) {
        return Failure{"cannot read " + path.string() + ": it is a directory"};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return Failure{"cannot read " + path.string() + ": " + Reason()};
    }
    std::vector<std::uint8_t> bytes;
    char buffer[65536];
    // The last block is usually short: read then reports failure, but gcount still tells what
    // arrived. A file of 70000 bytes comes as 65536 and then 4464.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.insert(bytes.end(), buffer, buffer + in.gcount());
        if (bytes.size() > limit) {
            return Failure{path.string() + ": larger than " + std::to_string(limit >> 20) +
                           " MiB, too large for a font"};
        }
    }
    if (in.bad()) {
        return Failure{"cannot read " + path.string() + ": " + Reason()};
    }
    return bytes;
}

Outcome<Done> WriteHostFile(const std::filesystem::path& path,
                            std::span<const std::uint8_t> bytes) {
    std::filesystem::path temporary = path;
    temporary += ".korvelin-font-new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Flushed before the check, as an error on the last buffered bytes would otherwise appear
        // only in the destructor, which reports nothing.
        out.flush();
        if (!out) {
            const std::string reason = Reason();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return Failure{"cannot write " + path.string() + ": " + reason};
        }
    }
    std::error_code error;
    // The block above has closed the stream by now, which matters on Windows, where an open file
    // generally cannot be renamed.
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return Failure{"cannot write " + path.string() + ": " + error.message()};
    }
    return Done{};
}

}  // namespace fonttool
