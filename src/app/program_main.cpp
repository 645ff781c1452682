/*
 * Runs the program from start to exit code; both entry points share one path and differ only in
 * the watch pointer.
 */
#include "app/program_main.h"

#include "app/application.h"
#include "app/command_line.h"
#include "help/help_object_types.h"
#include "platform/toolkit/screen_driver.h"

namespace korvelin {

namespace {

int RunEditor(pc::Machine& machine, dos::Dos& dos, EditorWatch* watch) {
    tk::ScreenVariables screen;
    tk::StartScreenDriver(machine, screen);
    // This may end the program instead of returning, in which case no editor is built.
    const CommandLine commandLine = ParseCommandLine(machine, dos);
    RegisterHelpObjectTypes(ProgramObjectTypes());
    {
        // The block destroys the application, which restores the screen, before the exit code is
        // returned.
        Application application(machine, dos, screen, commandLine, watch);
        application.Run();
    }
    return 0;
}

}  // namespace

int ProgramMain(pc::Machine& machine, dos::Dos& dos) {
    return RunEditor(machine, dos, nullptr);
}

int WatchedProgramMain(pc::Machine& machine, dos::Dos& dos, EditorWatch& watch) {
    return RunEditor(machine, dos, &watch);
}

}  // namespace korvelin
