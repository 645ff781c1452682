// The one way a command-line error reaches the user: a line on standard output and exit code 1.
#pragma once

#include <string_view>

#include "platform/dos/dos.h"

namespace korvelin {

// Writes CR LF "[KORVELIN ERROR] " message CR LF and ends the program with exit code 1.
[[noreturn]] void CommandLineError(dos::Dos& dos, std::string_view message);

}  // namespace korvelin
