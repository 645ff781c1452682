#include "app/program_main.h"

#include "platform/pc/cp866.h"

namespace korvelin {

using namespace cp866::literals;

// The first program: a blank screen with one line of text, ended by any key.
int ProgramMain(pc::Machine& machine, dos::Dos& dos) {
    (void)dos;
    pc::VideoBios& video = machine.Video();
    video.SetMode(3);
    const std::string_view line = " KORVELIN - редактор шрифтов VGA. Нажмите любую клавишу."_866;
    pc::TextMemory& text = machine.Vga().text;
    for (std::size_t i = 0; i < line.size(); ++i) {
        text.Put(12, static_cast<int>(i) + 10, {static_cast<std::uint8_t>(line[i]), 0x07});
    }
    machine.WaitForKey();
    return 0;
}

}  // namespace korvelin
