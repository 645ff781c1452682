/*
 * Serves reads of a DOS file from a buffer holding one stretch of it. Read copies what is buffered
 * at the position and calls Fill when the position lies outside that stretch. Fill seeks the file
 * handle itself, so Seek only has to move the position.
 */
#include "platform/toolkit/buffered_file_stream.h"

#include <algorithm>

namespace tk {

// The buffer gets at least one byte, as Fill could load nothing into an empty one.
BufferedFileStream::BufferedFileStream(dos::Dos& dos, std::string_view name, std::size_t bufferSize)
    : dos_(dos), buffer_(std::max<std::size_t>(bufferSize, 1)) {
    const dos::Result<dos::Handle> opened = dos_.LongOpen(name, dos::OpenMode::Read);
    if (!opened) {
        SetError(StreamStatus::InitError, static_cast<int>(opened.ErrorCode()));
        return;
    }
    handle_ = *opened;
    const dos::Result<std::uint64_t> size = dos_.Size(*handle_);
    // An unknown size counts as 0, which makes Fill refuse and reads end in ReadError.
    size_ = size ? *size : 0;
}

BufferedFileStream::~BufferedFileStream() {
    if (handle_) {
        (void)dos_.Close(*handle_);
    }
}

bool BufferedFileStream::Fill() {
    if (!handle_ || position_ >= size_) {
        return false;
    }
    // Emptied first, so that after a failed seek or read no old bytes pass as buffered.
    bufferFill_ = 0;
    if (!dos_.Seek(*handle_, static_cast<std::int64_t>(position_), dos::SeekOrigin::Start)) {
        return false;
    }
    const dos::Result<std::size_t> got = dos_.Read(*handle_, buffer_);
    if (!got) {
        return false;
    }
    bufferStart_ = position_;
    bufferFill_ = *got;
    return bufferFill_ > 0;
}

std::size_t BufferedFileStream::Read(std::span<std::uint8_t> into) {
    std::size_t done = 0;
    while (done < into.size()) {
        const bool buffered = position_ >= bufferStart_ && position_ < bufferStart_ + bufferFill_;
        if (!buffered && !Fill()) {
            break;
        }
        const auto offset = static_cast<std::size_t>(position_ - bufferStart_);
        // With 4096 bytes buffered from 0, a read of 10 at position 4090 copies 6 here, then
        // refills at 4096 for the other 4.
        const std::size_t count = std::min(bufferFill_ - offset, into.size() - done);
        std::copy_n(buffer_.begin() + static_cast<std::ptrdiff_t>(offset), count,
                    into.begin() + static_cast<std::ptrdiff_t>(done));
        done += count;
        position_ += count;
    }
    if (done < into.size()) {
        SetError(StreamStatus::ReadError);
    }
    return done;
}

std::size_t BufferedFileStream::Write(std::span<const std::uint8_t>) {
    SetError(StreamStatus::WriteError);
    return 0;
}

// A stream that never opened stays failed; any other error is forgotten.
void BufferedFileStream::Seek(std::uint64_t position) {
    position_ = position;
    if (Status() != StreamStatus::InitError) {
        Reset();
    }
}

}  // namespace tk
