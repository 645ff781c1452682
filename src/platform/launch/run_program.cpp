/*
 * Calls the entry and turns a return or either of two exceptions into a ProgramEnd; other
 * exceptions pass to the caller.
 */
#include "platform/launch/run_program.h"

namespace platform {

ProgramEnd RunProgram(const ProgramEntry& entry, pc::Machine& machine, dos::Dos& dos) {
    try {
        return {ProgramEnd::Way::Returned, entry(machine, dos)};
    } catch (const dos::ProgramExit& exit) {
        return {ProgramEnd::Way::Terminated, exit.code};
    } catch (const pc::Halt&) {
        return {ProgramEnd::Way::Halted, 0};
    }
}

}  // namespace platform
