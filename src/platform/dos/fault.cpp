/*
 * Parses a fault written as an operation name, an optional ":call=N" or ":after=N", and an
 * optional final ":kill", as in "write:after=100:kill". Text that does not fit entirely gives
 * nothing, never a partly filled Fault.
 */
#include "platform/dos/fault.h"

#include <array>
#include <charconv>
#include <utility>

namespace dos {
namespace {

constexpr std::array<std::pair<std::string_view, Operation>, 5> kOperationNames = {{
    {"open", Operation::Open},
    {"create", Operation::Create},
    {"read", Operation::Read},
    {"write", Operation::Write},
    {"replace", Operation::Replace},
}};

std::optional<Operation> OperationNamed(std::string_view name) {
    for (const auto& [text, operation] : kOperationNames) {
        if (text == name) {
            return operation;
        }
    }
    return std::nullopt;
}

std::optional<std::int64_t> ParseCount(std::string_view digits) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check rejects trailing text such as "12x"; empty and overflowing input already sets
    // `error`.
    if (error != std::errc{} || end != digits.data() + digits.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

bool MovesBytes(Operation operation) {
    return operation == Operation::Read || operation == Operation::Write;
}

}  // namespace

std::optional<Fault> ParseFault(std::string_view text) {
    constexpr std::string_view kKills = ":kill";
    if (text.ends_with(kKills)) {
        std::optional<Fault> fault = ParseFault(text.substr(0, text.size() - kKills.size()));
        // The rest is parsed by recursion, so a doubled ":kill" comes back with `kills` set and is
        // refused.
        if (fault && !fault->kills) {
            fault->kills = true;
            return fault;
        }
        return std::nullopt;
    }
    const std::size_t colon = text.find(':');
    // Without a colon, `colon` is npos and substr takes the whole text.
    const std::optional<Operation> operation = OperationNamed(text.substr(0, colon));
    if (!operation) {
        return std::nullopt;
    }
    // ParseCount never yields -1, so an unset byte limit stays distinct from "after=0".
    Fault fault{*operation, 1, -1};
    if (colon == std::string_view::npos) {
        return fault;
    }
    const std::string_view setting = text.substr(colon + 1);
    const std::size_t equals = setting.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view key = setting.substr(0, equals);
    const std::optional<std::int64_t> count = ParseCount(setting.substr(equals + 1));
    if (!count) {
        return std::nullopt;
    }
    // The upper bound keeps the cast to int from changing the value.
    if (key == "call" && *count >= 1 && *count <= INT32_MAX) {
        fault.call = static_cast<int>(*count);
        return fault;
    }
    if (key == "after" && MovesBytes(*operation)) {
        fault.afterBytes = *count;
        return fault;
    }
    return std::nullopt;
}

}  // namespace dos
