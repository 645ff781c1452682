#include "app/program_main.h"

#include "app/command_line.h"
#include "platform/pc/cp866.h"
#include "video/adapter_operations.h"

namespace korvelin {

using namespace cp866::literals;

namespace {

// Until the editor itself starts here, the interactive start shows one line and ends on a key.
void ShowStartScreen(pc::Machine& machine) {
    BiosSetMode(machine, 3);
    const std::string_view line = " KORVELIN - редактор шрифтов VGA. Нажмите любую клавишу."_866;
    pc::TextMemory& text = machine.Vga().text;
    for (std::size_t i = 0; i < line.size(); ++i) {
        text.Put(12, static_cast<int>(i) + 10, {static_cast<std::uint8_t>(line[i]), 0x07});
    }
    machine.WaitForKey();
}

}  // namespace

int ProgramMain(pc::Machine& machine, dos::Dos& dos) {
    ParseCommandLine(machine, dos);
    ShowStartScreen(machine);
    return 0;
}

}  // namespace korvelin
