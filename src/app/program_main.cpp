#include "app/program_main.h"

#include "app/application.h"
#include "app/command_line.h"
#include "help/help_object_types.h"
#include "platform/toolkit/screen_driver.h"

namespace korvelin {

int ProgramMain(pc::Machine& machine, dos::Dos& dos) {
    tk::ScreenVariables screen;
    tk::StartScreenDriver(machine, screen);
    ParseCommandLine(machine, dos);
    RegisterHelpObjectTypes(ProgramObjectTypes());
    {
        Application application(machine, dos, screen);
        application.Run();
    }
    return 0;
}

}  // namespace korvelin
