// Runs one of the project's executables as a child process and collects what it printed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

struct ProcessResult {
    int exitCode = -1;
    std::string standardOutput;
    std::string standardError;
};

// Runs `program` with `arguments` in `workingDirectory`, standard input closed.
ProcessResult RunProcess(const std::filesystem::path& program,
                         const std::vector<std::string>& arguments,
                         const std::filesystem::path& workingDirectory);

// Paths of the built executables, as the test runner passes them in the environment.
std::filesystem::path DriveExecutable();
std::filesystem::path WindowExecutable();
std::filesystem::path FontToolExecutable();
std::filesystem::path SourceDirectory();

}  // namespace testsupport
