// Reading one of the tool's own input files whole, up to a size that no sane input passes, so
// that a device or a directory given by mistake is refused instead of read forever.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

namespace headless {

struct BoundedFileError {
    std::string message;   // "cannot read the key script X: Is a directory", ...
    bool tooLong = false;  // the file was read, but it holds more than the limit
};

// The file's bytes, or why they cannot be had: it cannot be opened or read, it is a directory,
// or it holds more than `limit` bytes (/dev/zero never ends; only limit + 1 bytes are read).
// `what` names the input in the message ("the start font").
std::variant<std::string, BoundedFileError> ReadBoundedFile(const std::filesystem::path& file,
                                                            std::size_t limit,
                                                            std::string_view what);

}  // namespace headless
