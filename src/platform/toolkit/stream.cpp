/*
 * Every typed read goes through the concrete stream's Read, and none reports failure itself: a
 * caller may read a run of values and look at the status afterwards.
 */
#include "platform/toolkit/stream.h"

#include <array>

namespace tk {

namespace {

template <std::size_t N>
std::uint32_t ReadLittleEndian(Stream& stream) {
    std::array<std::uint8_t, N> bytes{};
    stream.Read(bytes);
    std::uint32_t value = 0;
    // The last byte weighs most, so the loop runs backwards: bytes 34 12 (hex) give 0x12 first,
    // then 0x1234.
    for (std::size_t i = N; i > 0; --i) {
        value = (value << 8) | bytes[i - 1];
    }
    return value;
}

}  // namespace

void Stream::SetError(StreamStatus status, int info) {
    if (status_ == StreamStatus::Ok) {
        status_ = status;
        errorInfo_ = info;
    }
}

void Stream::Reset() {
    status_ = StreamStatus::Ok;
    errorInfo_ = 0;
}

std::uint8_t Stream::ReadU8() {
    return static_cast<std::uint8_t>(ReadLittleEndian<1>(*this));
}

std::uint16_t Stream::ReadU16() {
    return static_cast<std::uint16_t>(ReadLittleEndian<2>(*this));
}

std::int16_t Stream::ReadI16() {
    return static_cast<std::int16_t>(ReadU16());
}

std::uint32_t Stream::ReadU32() {
    return ReadLittleEndian<4>(*this);
}

std::int32_t Stream::ReadI32() {
    return static_cast<std::int32_t>(ReadU32());
}

std::string Stream::ReadString() {
    std::string text(ReadU8(), '\0');
    const std::size_t got =
        Read(std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(text.data()), text.size()));
    // Cuts the text to the bytes that arrived, so a short read gives a shorter string without zero
    // padding.
    text.resize(got);
    return text;
}

}  // namespace tk
