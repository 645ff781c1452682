/*
 * Decides when an injected fault strikes and which error it reports. Faults picked by call number
 * are counted in FailCall, those with a byte limit in BytesMoved, and each fault keeps its own
 * counter from the moment it is injected. ByteBudget only reads the counters, so a budget shrinks
 * only after BytesMoved has been told what was moved.
 */
#include "platform/dos/fault_seam.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>

namespace dos {

namespace {

// SIGKILL cannot be caught: nothing of the program runs after it, no cleanup, no flush.
void KillIfAsked(const Fault& fault) {
    if (fault.kills) {
        ::kill(::getpid(), SIGKILL);
    }
}

}  // namespace

void FaultSeam::Inject(const Fault& fault) {
    armed_.push_back({fault});
}

void FaultSeam::Clear() {
    armed_.clear();
}

std::optional<Error> FaultSeam::FailCall(Operation operation) {
    bool fails = false;
    // The loop runs on after a hit so that the other faults of this operation count the call too.
    // With call=2 the counter goes 1, 2, 3: only the second call fails.
    for (Armed& armed : armed_) {
        if (armed.fault.operation == operation && armed.fault.afterBytes < 0 &&
            ++armed.callsSeen == armed.fault.call) {
            KillIfAsked(armed.fault);
            fails = true;
        }
    }
    return fails ? std::optional<Error>(InjectedError(operation)) : std::nullopt;
}

std::size_t FaultSeam::ByteBudget(Operation operation, std::size_t requested) const {
    std::size_t budget = requested;
    for (const Armed& armed : armed_) {
        if (armed.fault.operation == operation && armed.fault.afterBytes >= 0) {
            // With after=100 and 60 bytes seen, a request for 80 gets 40. Once the limit is
            // passed, the clamp to 0 keeps the cast to an unsigned size from wrapping.
            const std::int64_t left =
                std::max<std::int64_t>(armed.fault.afterBytes - armed.bytesSeen, 0);
            budget = std::min(budget, static_cast<std::size_t>(left));
        }
    }
    return budget;
}

void FaultSeam::BytesMoved(Operation operation, std::size_t count) {
    for (Armed& armed : armed_) {
        if (armed.fault.operation == operation && armed.fault.afterBytes >= 0) {
            armed.bytesSeen += static_cast<std::int64_t>(count);
            if (armed.bytesSeen >= armed.fault.afterBytes) {
                KillIfAsked(armed.fault);
            }
        }
    }
}

Error InjectedError(Operation operation) {
    switch (operation) {
        case Operation::Open:
        case Operation::Create:
            return Error::AccessDenied;
        case Operation::Read:
            return Error::ReadFault;
        case Operation::Write:
            return Error::DiskFull;
        case Operation::Replace:
            return Error::WriteFault;
    }
    return Error::GeneralFailure;
}

}  // namespace dos
