// The program's entry point: the command line, then the editor.
#pragma once

#include "platform/dos/dos.h"
#include "platform/pc/machine.h"

namespace korvelin {

struct EditorWatch;

int ProgramMain(pc::Machine& machine, dos::Dos& dos);
// ProgramMain for a test or a benchmark: `watch` points at the running editor while it runs.
int WatchedProgramMain(pc::Machine& machine, dos::Dos& dos, EditorWatch& watch);

}  // namespace korvelin
