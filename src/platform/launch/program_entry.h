// What a front-end runs: the program's entry point on an emulated PC with DOS services.
#pragma once

#include <functional>

#include "platform/dos/dos.h"
#include "platform/pc/machine.h"

namespace platform {

// Returns the exit code; the program may also end through dos::Dos::Terminate.
using ProgramEntry = std::function<int(pc::Machine& machine, dos::Dos& dos)>;

}  // namespace platform
