/*
 * Hands out DOS handles for open host files, lowest free slot first, and takes them back on Close.
 */
#include "platform/dos/file_table.h"

#include <utility>

namespace dos {

Result<Handle> FileTable::Add(HostFile file) {
    for (Handle handle = kFirstFileHandle; handle < kHandleCount; ++handle) {
        if (!files_[handle]) {
            files_[handle].emplace(std::move(file));
            return handle;
        }
    }
    // `file` was not moved from, so its destructor closes the descriptor on return.
    return Error::TooManyOpenFiles;
}

HostFile* FileTable::Find(Handle handle) {
    if (handle < kFirstFileHandle || handle >= kHandleCount || !files_[handle]) {
        return nullptr;
    }
    return &*files_[handle];
}

Status FileTable::Close(Handle handle) {
    HostFile* file = Find(handle);
    if (file == nullptr) {
        return Error::InvalidHandle;
    }
    const Status closed = file->Close();
    // The slot is freed even when closing failed, so the handle can be given out again.
    files_[handle].reset();
    return closed;
}

}  // namespace dos
