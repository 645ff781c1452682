// The command line: -I installs a font, -V shows a font's table, a plain name opens the editor.
#pragma once

#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/pc/machine.h"

namespace korvelin {

// Set once by ParseCommandLine and read by the interactive start for the whole run.
// The font file named on the command line, upper-cased and known to exist and to hold a font;
// empty when none was named. It is the DOS name that opens the file, which for a host path is
// not what the user typed.
extern std::string CommandLineFile;
// The same parameter as the user typed it, upper-cased when its name is an 8.3 name, as typed
// when it is a long one: the name every message about it shows.
extern std::string CommandLineFileAsTyped;
extern bool InstallRequested;
extern bool ViewRequested;

// Reads the parameters before anything touches the screen. Returns only for the interactive
// start; -I, -V and every error end the program here through dos::Dos::Terminate.
void ParseCommandLine(pc::Machine& machine, dos::Dos& dos);

}  // namespace korvelin
