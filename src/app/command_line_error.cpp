#include "app/command_line_error.h"

#include <string>

namespace korvelin {

namespace {

// The line is one length-prefixed string, so a very long message loses its end.
constexpr std::size_t kMaxLineLength = 255;

}  // namespace

void CommandLineError(dos::Dos& dos, std::string_view message) {
    std::string line = "\r\n[KORVELIN ERROR] ";
    line += message;
    line += "\r\n";
    if (line.size() > kMaxLineLength) {
        line.resize(kMaxLineLength);
    }
    dos.WriteStandardOutput(line);
    dos.Terminate(1);
}

}  // namespace korvelin
