// The faults injected into one DOS instance, and the counting that decides when they strike.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/dos/fault.h"
#include "platform/dos/result.h"

namespace dos {

class FaultSeam {
  public:
    void Inject(const Fault& fault);
    void Clear();

    // Counts one call of `operation`; the error it fails with when a fault picks this call.
    std::optional<Error> FailCall(Operation operation);
    // How many of `requested` bytes a read or write may still move before a fault stops it.
    std::size_t ByteBudget(Operation operation, std::size_t requested) const;
    void BytesMoved(Operation operation, std::size_t count);

  private:
    struct Armed {
        Fault fault;
        int callsSeen = 0;
        std::int64_t bytesSeen = 0;
    };
    std::vector<Armed> armed_;
};

// The error that an injected fault of `operation` reports.
Error InjectedError(Operation operation);

}  // namespace dos
