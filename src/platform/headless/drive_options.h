// The command line of korvelin-drive: scripts, outputs, the machine's start state and faults.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/dos/fault.h"
#include "platform/headless/output_files.h"
#include "platform/pc/machine.h"

namespace headless {

struct ScriptSource {
    enum class Kind { Inline, File };
    Kind kind = Kind::Inline;
    std::string value;  // the script itself, or the name of the file holding it
};

struct DriveOptions {
    std::vector<ScriptSource> scripts;  // in the order given
    OutputFiles outputs;
    std::optional<std::filesystem::path> startFont;
    pc::StartState start;
    std::vector<dos::Fault> faults;
    std::vector<std::string> programArguments;  // everything after "--"
    bool showHelp = false;
};

struct UsageError {
    std::string message;
};

// `arguments` are the command line without the program name.
std::variant<DriveOptions, UsageError> ParseDriveOptions(
    std::span<const std::string_view> arguments);

std::string_view UsageText();

}  // namespace headless
