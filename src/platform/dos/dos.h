// DOS services over the host file system: drives, 8.3 names, files, directory search, parameters.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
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

// The longest path, drive and separators included, that the long-name services take or return.
inline constexpr std::size_t kMaxLongPath = 255;

// One entry found by FindFirst/FindNext; the search goes on from the state it carries.
struct SearchRecord {
    std::uint8_t attributes = 0;
    std::uint16_t time = 0;  // packed DOS time: hours, minutes, seconds / 2
    std::uint16_t date = 0;  // packed DOS date: year - 1980, month, day
    std::uint32_t size = 0;  // clipped to 32 bits
    std::string name;        // 8.3 name in code page 866
    std::shared_ptr<struct SearchState> state;
};

// One entry found by LongFindFirst/LongFindNext, by its long name and its 8.3 name.
struct LongSearchRecord {
    std::uint8_t attributes = 0;
    std::uint16_t time = 0;
    std::uint16_t date = 0;
    std::uint64_t size = 0;
    // Code page 866. A host name that is its own 8.3 name is that name, upper-cased, whatever its
    // case on disk; a host name the code page cannot show, or that no long name can be, is its
    // alias.
    std::string longName;
    std::string shortName;  // the 8.3 name or alias, as FindFirst reports it
    std::shared_ptr<struct LongSearchState> state;
};

// Directory ("X:\DIR\"), name (at most 8 characters) and extension (at most 4, dot included).
struct PathParts {
    std::string directory;
    std::string name;
    std::string extension;
};

// What tells one state of a host file from another: the file itself (device and inode), its size
// and its modification time to the nanosecond.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// Thrown by Terminate: the program ends with this exit code (interrupt 21h function 4Ch).
struct ProgramExit {
    int code = 0;
};

class Dos {
  public:
    // C: is `startDirectory`, Z: `hostRoot` (the host's root; a soak run keeps the program in a
    // folder of its own); every other drive is invalid. The current drive is C: and every
    // drive's current directory its root. `arguments` are the program's parameters as the host
    // gave them (UTF-8, relative paths from `startDirectory`); standard output goes to
    // `standardOutput` as UTF-8.
    Dos(std::filesystem::path startDirectory, std::vector<std::string> arguments,
        std::ostream& standardOutput, const std::filesystem::path& hostRoot = "/");
    ~Dos();
    Dos(const Dos&) = delete;
    Dos& operator=(const Dos&) = delete;

    // Program parameters in code page 866. One that names an existing host file or directory is
    // the DOS name that reaches it (relative inside the start directory, a Z: path outside);
    // any other stays as typed, with "?" for each character code page 866 lacks.
    const std::vector<std::string>& Parameters() const;
    // The same parameters as they were typed, untranslated: how messages name them to the user.
    const std::vector<std::string>& TypedParameters() const;
    // Code page 866 text out as UTF-8, line ends untouched, flushed at once.
    void WriteStandardOutput(std::string_view text);
    // Throws ProgramExit{exitCode} once standard output is flushed.
    [[noreturn]] void Terminate(int exitCode);

    // Drives: 0 is A:, 2 is C:, 25 is Z:.
    std::uint8_t CurrentDrive() const;
    // Fails with InvalidDrive, changing nothing, for a drive that does not exist.
    Status SelectDrive(std::uint8_t drive);
    // "X:\PATH" of the drive's current directory; drive 0 means the current drive here (as in
    // function 47h, 1 is A:).
    Result<std::string> CurrentDirectory(std::uint8_t drive = 0) const;
    // Sets the current directory of the drive the path names; the current drive stays.
    Status ChangeDirectory(std::string_view path);

    // Full-path expansion: drive and current directory filled in, "\" and "/" both separators,
    // "." and ".." resolved (".." at a root stays there), upper-cased, "X:\..." form; a trailing
    // separator stays. Nothing is cut.
    std::string ExpandPath(std::string_view path) const;
    static PathParts SplitPath(std::string_view path);

    // Names are DOS paths. Each component is an 8.3 name, matched without regard to case against
    // the DOS names of the host entries (long host names are reached by their NAME~N.EXT
    // aliases); a trailing dot means no extension, a longer name or extension is cut to 8 or 3
    // characters, a forbidden character fails the call. Read-only files (the owner's write bit
    // clear, or not writable by this user) cannot be opened for writing or created over, by
    // root neither; directories (a name ending in "\" among them) and special files cannot be
    // opened at all.

    Result<Handle> Open(std::string_view name, OpenMode mode);
    // Truncates an existing file; a new one gets the lower-case host form of its DOS name.
    Result<Handle> Create(std::string_view name, std::uint8_t attributes = 0);
    // A count below the buffer's size: the end of the file was reached.
    Result<std::size_t> Read(Handle handle, std::span<std::uint8_t> buffer);
    // A count below the size of `bytes`: the disk filled up on the way.
    Result<std::size_t> Write(Handle handle, std::span<const std::uint8_t> bytes);
    Result<std::uint64_t> Seek(Handle handle, std::int64_t offset, SeekOrigin origin);
    Result<std::uint64_t> Size(Handle handle);
    Status Close(Handle handle);

    // Writes `contents` to a new file beside `name` and puts it in place only when every byte
    // was written and flushed; keeps the replaced file's owner, group and permissions (no set-ID
    // bits on a file that changes hands), follows a symbolic link to its target where the
    // kernel's protected-symlink rule would, never replaces a read-only file, and leaves nothing
    // behind on failure. The faults of create, write and replace apply to it.
    Status ReplaceFile(std::string_view name, std::span<const std::uint8_t> contents);

    // The identity of the file that `name` (a long or an 8.3 path, as the long-name services take
    // it) reaches now, through links: FileNotFound when no regular file is there. Another program's change to the file changes it.
    Result<FileIdentity> Identify(std::string_view name) const;

    // The entries of the pattern's directory whose 8.3 names match its last component ("*" and
    // "?" as DOS matches them) and whose hidden, system and directory bits are all in
    // `attributeMask`; "." and ".." come first in a subdirectory, a root has neither and no
    // entry of its own. Special files are never found. NoMoreFiles when nothing (more) matches,
    // PathNotFound or AccessDenied when the directory cannot be read.
    Status FindFirst(std::string_view pattern, std::uint8_t attributeMask, SearchRecord& record);
    Status FindNext(SearchRecord& record);

    // The long-name services, as later DOS versions gave them to programs (functions 71xxh).
    // Paths are long paths of at most kMaxLongPath characters (255, drive included): each
    // component is matched first exactly against the long names of the host entries (as
    // LongSearchRecord shows them), then as an 8.3 name or alias without regard to case, then
    // against the long names without regard to case when exactly one entry matches. "\" and "/"
    // both separate, "." and ".." are resolved as in ExpandPath; a longer path, an invalid drive
    // and a missing directory fail with PathNotFound. A new file takes the name as typed when it
    // is a long name and the lower-case host form when it is an 8.3 name. Access rules and
    // faults are those of the 8.3 services of the same name.

    // The full path by long names: drive and current directory filled in, every existing
    // component as LongSearchRecord shows it, a missing last component as typed (in DOS form
    // when it is an 8.3 name); a trailing separator stays.
    Result<std::string> LongFullPath(std::string_view path) const;
    Result<Handle> LongOpen(std::string_view name, OpenMode mode);
    Result<Handle> LongCreate(std::string_view name, std::uint8_t attributes = 0);
    Status LongReplaceFile(std::string_view name, std::span<const std::uint8_t> contents);
    // Renames a file or directory within its drive: FileNotFound when `from` is missing,
    // AccessDenied when `to` exists, NotSameDevice when it lies on another drive.
    Status LongRename(std::string_view from, std::string_view to);
    // Deletes a file; a directory or a read-only file is AccessDenied.
    Status LongDelete(std::string_view name);
    // Entries whose long names match the pattern's last component as MatchesLongWildcard does
    // ("*.psf.gz", "Lat2*", "*.*" for all), selected by `attributeMask` as in FindFirst.
    Status LongFindFirst(std::string_view pattern, std::uint8_t attributeMask,
                         LongSearchRecord& record);
    Status LongFindNext(LongSearchRecord& record);

    // Faults stay armed until cleared; several may be armed at once.
    void InjectFault(const Fault& fault);
    void ClearFaults();

    // The host file that the DOS name of an existing file reaches, for a front-end that hands the
    // file to its host (a web page offers it for download); nothing for a name that reaches none.
    std::optional<std::filesystem::path> HostFileOf(std::string_view name) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace dos
