// The program's entry point.
#pragma once

#include "platform/dos/dos.h"
#include "platform/pc/machine.h"

namespace korvelin {

int ProgramMain(pc::Machine& machine, dos::Dos& dos);

}  // namespace korvelin
