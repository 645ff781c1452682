// The command line: -I installs a font, -V shows a font's table, a plain name opens the editor.
#pragma once

#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/pc/machine.h"

namespace korvelin {

// What the parameters asked for.
struct CommandLine {
    // The font file named on the command line, upper-cased and known to exist and to hold a
    // font; empty when none was named. It is the DOS name that opens the file, which for a host
    // path is not what the user typed.
    std::string file;
    // The same parameter as the user typed it, upper-cased when its name is an 8.3 name, as
    // typed when it is a long one: the name every message about it shows.
    std::string fileAsTyped;
    bool installRequested = false;
    bool viewRequested = false;
};

// Reads the parameters before anything touches the screen. Returns only for the interactive
// start, with the font to open the editor on; -I, -V and every error end the program here
// through dos::Dos::Terminate.
CommandLine ParseCommandLine(pc::Machine& machine, dos::Dos& dos);

}  // namespace korvelin
