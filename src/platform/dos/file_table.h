// The open files of the program, by DOS handle.
#pragma once

#include <array>
#include <optional>

#include "platform/dos/dos.h"
#include "platform/dos/host_file.h"
#include "platform/dos/result.h"

namespace dos {

class FileTable {
  public:
    // Handles 0 to 4 are the standard devices that DOS opens for every program.
    static constexpr Handle kFirstFileHandle = 5;
    static constexpr Handle kHandleCount = 20;

    Result<Handle> Add(HostFile file);
    // The open file of `handle`, or nullptr.
    HostFile* Find(Handle handle);
    Status Close(Handle handle);

  private:
    std::array<std::optional<HostFile>, kHandleCount> files_;
};

}  // namespace dos
