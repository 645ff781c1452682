// DOS services over the host file system: drives, 8.3 names, files, directory search, parameters.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/fault.h"
#include "platform/dos/result.h"

namespace dos {

// File attribute bits as DOS reports them in directory entries.
namespace attr {
inline constexpr std::uint8_t kReadOnly = 0x01;
inline constexpr std::uint8_t kHidden = 0x02;
inline constexpr std::uint8_t kSystem = 0x04;
inline constexpr std::uint8_t kVolumeLabel = 0x08;
inline constexpr std::uint8_t kDirectory = 0x10;
inline constexpr std::uint8_t kArchive = 0x20;
}  // namespace attr

// Access modes of the open function 3Dh.
enum class OpenMode : std::uint8_t { Read = 0, Write = 1, ReadWrite = 2 };
enum class SeekOrigin : std::uint8_t { Start = 0, Current = 1, End = 2 };

using Handle = std::uint16_t;

// One entry found by FindFirst/FindNext; the search goes on from the state it carries.
struct SearchRecord {
    std::uint8_t attributes = 0;
    std::uint16_t time = 0;  // packed DOS time: hours, minutes, seconds / 2
    std::uint16_t date = 0;  // packed DOS date: year - 1980, month, day
    std::uint32_t size = 0;  // clipped to 32 bits
    std::string name;        // 8.3 name in code page 866
    std::shared_ptr<struct SearchState> state;
};

// Directory ("X:\DIR\"), name (at most 8 characters) and extension (at most 4, dot included).
struct PathParts {
    std::string directory;
    std::string name;
    std::string extension;
};

// Thrown by Terminate: the program ends with this exit code (interrupt 21h function 4Ch).
struct ProgramExit {
    int code = 0;
};

class Dos {
  public:
    // C: is `startDirectory`, Z: the host root. `arguments` are the program's parameters as the
    // host gave them (UTF-8); standard output goes to `standardOutput` as UTF-8.
    Dos(std::filesystem::path startDirectory, std::vector<std::string> arguments,
        std::ostream& standardOutput);
    ~Dos();
    Dos(const Dos&) = delete;
    Dos& operator=(const Dos&) = delete;

    // Program parameters in code page 866, turned into DOS names where they name host files.
    const std::vector<std::string>& Parameters() const;
    void WriteStandardOutput(std::string_view text);
    [[noreturn]] void Terminate(int exitCode);

    // Drives: 0 is A:, 2 is C:, 25 is Z:.
    std::uint8_t CurrentDrive() const;
    Status SelectDrive(std::uint8_t drive);
    // "X:\PATH" of the drive's current directory; drive 0 means the current drive here (as in
    // function 47h, 1 is A:).
    Result<std::string> CurrentDirectory(std::uint8_t drive = 0) const;
    Status ChangeDirectory(std::string_view path);

    // Full-path expansion: drive and current directory filled in, "." and ".." resolved,
    // upper-cased, "X:\..." form. Nothing is cut.
    std::string ExpandPath(std::string_view path) const;
    static PathParts SplitPath(std::string_view path);

    Result<Handle> Open(std::string_view name, OpenMode mode);
    Result<Handle> Create(std::string_view name, std::uint8_t attributes = 0);
    Result<std::size_t> Read(Handle handle, std::span<std::uint8_t> buffer);
    Result<std::size_t> Write(Handle handle, std::span<const std::uint8_t> bytes);
    Result<std::uint64_t> Seek(Handle handle, std::int64_t offset, SeekOrigin origin);
    Result<std::uint64_t> Size(Handle handle);
    Status Close(Handle handle);

    // Writes `contents` to a new file beside `name` and puts it in place only when every byte
    // was written and flushed; keeps the replaced file's permissions, follows a symbolic link to
    // its target, never replaces a read-only file, and leaves nothing behind on failure.
    Status ReplaceFile(std::string_view name, std::span<const std::uint8_t> contents);

    Status FindFirst(std::string_view pattern, std::uint8_t attributeMask, SearchRecord& record);
    Status FindNext(SearchRecord& record);

    void InjectFault(const Fault& fault);
    void ClearFaults();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace dos
