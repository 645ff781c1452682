// korvelin-drive: runs the program without a window, from key scripts, and writes its screen.
#pragma once

#include "platform/launch/program_entry.h"

namespace headless {

// The whole tool: reads the command line, runs `program` on an emulated PC in the current
// directory and returns the exit status (the program's own, 0 when the scripts ran out, 2 for a
// usage or script error, 3 when an output could not be written).
int RunDrive(int argc, char** argv, const platform::ProgramEntry& program);

}  // namespace headless
