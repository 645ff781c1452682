// The program's entry point: the command line, then the editor.
#pragma once

#include "platform/dos/dos.h"
#include "platform/pc/machine.h"

namespace korvelin {

int ProgramMain(pc::Machine& machine, dos::Dos& dos);

}  // namespace korvelin
