// Program parameters as DOS names: host paths that name existing files become DOS paths.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dos {

// Each argument (UTF-8) in code page 866. One that names an existing host file or directory
// becomes the DOS name that reaches it: a path relative to C:\ inside `startDirectory`, a Z: path
// below `hostRoot` outside. Any other stays as typed, and one that code page 866 cannot show
// becomes a name that cannot exist.
std::vector<std::string> TranslateParameters(const std::vector<std::string>& arguments,
                                             const std::filesystem::path& startDirectory,
                                             const std::filesystem::path& hostRoot = "/");

// Each argument (UTF-8) in code page 866 as it was typed, with "?" for each character the code
// page lacks: the form in which the program names a parameter back to the user.
std::vector<std::string> TypedParameters(const std::vector<std::string>& arguments);

}  // namespace dos
