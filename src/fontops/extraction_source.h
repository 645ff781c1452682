// The bytes the extraction's window slides over: a file read through DOS as it is, or the
// unpacked bytes of a gzip file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/dos/dos.h"

namespace korvelin {

class ExtractionSource {
  public:
    // The file's bytes; for gzip data that unpacks (to at most 256 MiB, from a file of at most
    // 64 MiB), the unpacked bytes; a file that cannot be opened is empty.
    static std::unique_ptr<ExtractionSource> Open(dos::Dos& dos, std::string_view name);

    virtual ~ExtractionSource() = default;

    virtual std::uint64_t Size() const = 0;
    // The bytes from `offset` on into `into`, fewer where the bytes end or a read fails; how
    // many came.
    virtual std::size_t Read(std::uint64_t offset, std::span<std::uint8_t> into) = 0;
    // Whether these are a gzip file's unpacked bytes.
    virtual bool Unpacked() const = 0;
};

}  // namespace korvelin
