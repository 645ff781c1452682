// Deliberate failures of host calls, so that tests can walk every error path of the program.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace dos {

enum class Operation : std::uint8_t { Open, Create, Read, Write, Replace };

struct Fault {
    Operation operation = Operation::Write;
    int call = 1;                  // fails the call with this number (1: the first one) ...
    std::int64_t afterBytes = -1;  // ... or, for read and write, every byte past this many
    // Instead of failing, the process is killed where the fault strikes (once the byte count is
    // reached), as a crash or a power cut would stop it in the middle of a save.
    bool kills = false;
};

// "write:after=100", "open:call=2", "replace" (its first call): the operation, then at most one
// of call=N (N >= 1) and, for read and write, after=N (N >= 0), and ":kill" last for a fault that
// kills the process ("write:after=100:kill", "replace:kill"). Nothing for any other text.
std::optional<Fault> ParseFault(std::string_view text);

}  // namespace dos
