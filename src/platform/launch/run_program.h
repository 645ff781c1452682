// Running the program on the emulated PC until it ends, and telling how it ended.
#pragma once

#include "platform/launch/program_entry.h"

namespace platform {

struct ProgramEnd {
    enum class Way {
        Returned,    // the entry returned its exit code
        Terminated,  // through dos::Dos::Terminate
        Halted,      // the front-end stopped it: no more input, or no screen to show it on
    };
    Way way = Way::Returned;
    int exitCode = 0;  // the program's own; 0 when it was halted

    bool EndedByItself() const { return way != Way::Halted; }
};

// The one place where both front-ends run the program. A halt unwinds the program from where it
// waited, so whatever the program does on its way out (views hiding, the screen given back)
// happens after the front-end stopped it.
ProgramEnd RunProgram(const ProgramEntry& entry, pc::Machine& machine, dos::Dos& dos);

}  // namespace platform
