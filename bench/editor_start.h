// The editor as it starts, stopped at its first wait for a key, for benchmarks of what it shows.
#pragma once

#include <filesystem>
#include <sstream>

#include "app/program_main.h"
#include "platform/dos/dos.h"
#include "platform/pc/machine.h"

namespace bench {

inline void StartEditor(pc::Machine& machine) {
    class StopAtFirstWait : public pc::FrontEnd {
        void Idle(pc::Machine&) override { throw pc::Halt{}; }
    } stop;
    machine.AttachFrontEnd(&stop);
    std::ostringstream output;
    dos::Dos dos(std::filesystem::temp_directory_path(), {}, output);
    try {
        korvelin::ProgramMain(machine, dos);
    } catch (const pc::Halt&) {
    }
    machine.AttachFrontEnd(nullptr);
}

}  // namespace bench
