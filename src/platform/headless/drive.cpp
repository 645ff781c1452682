/*
 * Carries one run from the command line to the exit status. RunDrive parses the options; Drive
 * then reads the scripts, sets up the machine, start font, mouse and DOS layer, runs the program
 * and writes the requested outputs from a VGA adapter. Problems with the input are reported before
 * the program starts, and the outputs are written only after it has ended.
 */
#include "platform/headless/drive.h"

#include <iostream>

#include "platform/headless/bounded_file.h"
#include "platform/headless/drive_options.h"
#include "platform/headless/key_script.h"
#include "platform/headless/script_front_end.h"
#include "platform/headless/start_font.h"
#include "platform/launch/run_program.h"

namespace headless {

namespace {

constexpr int kUsageStatus = 2;
constexpr int kOutputStatus = 3;
// Far beyond any script written by hand or by a test, and small enough to read at once.
constexpr std::size_t kLongestScriptFile = 16 << 20;

// Goes to standard error because standard output is handed to the DOS layer.
void Complain(std::string_view message) {
    std::cerr << "korvelin-drive: " << message << '\n';
}

// Every script is read and checked before the program starts; false after a complaint.
bool BuildScript(const std::vector<ScriptSource>& sources, KeyScript& script) {
    // Only inline scripts are counted: "--keys A --keys-file F --keys B" gives the names "--keys
    // #1", "F" and "--keys #2" in error messages.
    int inlineCount = 0;
    for (const ScriptSource& source : sources) {
        std::string text = source.value;
        std::string name = source.value;
        if (source.kind == ScriptSource::Kind::File) {
            auto read = ReadBoundedFile(source.value, kLongestScriptFile, "the key script");
            if (const auto* error = std::get_if<BoundedFileError>(&read)) {
                Complain(error->message);
                return false;
            }
            text = std::move(std::get<std::string>(read));
        } else {
            name = "--keys #" + std::to_string(++inlineCount);
        }
        // Each source is appended to the same KeyScript, so the order of the options is the order
        // of the steps. After a failure the script may hold the earlier sources and must not be
        // run.
        if (std::optional<ScriptError> error = script.Append(text, name)) {
            Complain(error->Message());
            return false;
        }
    }
    return true;
}

int Drive(const DriveOptions& options, const platform::ProgramEntry& program) {
    KeyScript script;
    if (!BuildScript(options.scripts, script)) {
        return kUsageStatus;
    }
    pc::Machine machine(options.start);
    if (options.startFont) {
        auto font = ReadStartFont(*options.startFont);
        if (const auto* problem = std::get_if<std::string>(&font)) {
            Complain(*problem);
            return kUsageStatus;
        }
        InstallStartFont(machine, std::get<std::vector<std::uint8_t>>(font));
    }
    std::error_code error;
    // The overload with an error code reports a directory that was deleted or cannot be reached
    // instead of throwing.
    const std::filesystem::path directory = std::filesystem::current_path(error);
    if (error) {
        Complain("the current directory is unreadable: " + error.message());
        return kUsageStatus;
    }
    if (script.UsesMouse()) {
        machine.Mouse().Connect();
    }
    // Declared after the machine and therefore destroyed before it, which is why the machine must
    // let go of it below.
    ScriptFrontEnd frontEnd(script.Steps());
    machine.AttachFrontEnd(&frontEnd);
    dos::Dos dos(directory, options.programArguments, std::cout);
    // The faults have to be in place before the program makes its first DOS call.
    for (const dos::Fault& fault : options.faults) {
        dos.InjectFault(fault);
    }

    const platform::ProgramEnd end = platform::RunProgram(program, machine, dos);
    std::cout.flush();
    machine.AttachFrontEnd(nullptr);

    // A program that ended by itself shows the screen it left (the exit lines after its last mode
    // set); one that the used-up script stopped shows what it waited on, not what unwinding left.
    const pc::VgaAdapter* atHalt = frontEnd.AdapterAtHalt();
    // The adapter at halt is reached through frontEnd, so the outputs are written while that
    // object is still alive. Without one, the machine's present adapter is shown.
    const pc::VgaAdapter& shown =
        end.EndedByItself() || atHalt == nullptr ? machine.Vga() : *atHalt;
    const std::vector<std::string> problems = WriteOutputs(shown, options.outputs);
    for (const std::string& problem : problems) {
        Complain(problem);
    }
    // A failed output replaces the program's own exit code; each problem has been reported by
    // then.
    return problems.empty() ? end.exitCode : kOutputStatus;
}

}  // namespace

int RunDrive(int argc, char** argv, const platform::ProgramEntry& program) {
    // These views point into argv, which outlives the parse.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    auto parsed = ParseDriveOptions(arguments);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        Complain(error->message);
        std::cerr << "Try korvelin-drive --help.\n";
        return kUsageStatus;
    }
    const DriveOptions& options = std::get<DriveOptions>(parsed);
    if (options.showHelp) {
        std::cout << UsageText();
        return 0;
    }
    return Drive(options, program);
}

}  // namespace headless
