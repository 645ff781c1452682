/*
 * Starts a child process, sends what it prints to two files in a temporary folder, waits for its
 * end and reads the files back into the result. Files cannot fill up as a pipe would, so a child
 * that prints a lot does not block while the parent only waits. The path functions at the end
 * prefer an environment variable to the path built in.
 */
#include "support/run_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "support/temp_dir.h"

extern char** environ;

namespace testsupport {

namespace {

// An empty variable still counts as set and gives an empty path; the built-in path is used only
// when the variable is absent.
std::filesystem::path FromEnvironment(const char* name, const char* builtIn) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : builtIn;
}

std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

ProcessResult RunProcess(const std::filesystem::path& program,
                         const std::vector<std::string>& arguments,
                         const std::filesystem::path& workingDirectory) {
    TempDir capture;
    const std::string outPath = (capture.Path() / "stdout").string();
    const std::string errPath = (capture.Path() / "stderr").string();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // The child performs the actions in the order added, so the capture files are opened before
    // the folder changes.
    posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.c_str());

    std::vector<std::string> argvStorage;
    argvStorage.push_back(program.string());
    argvStorage.insert(argvStorage.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : argvStorage)
        argv.push_back(a.data());
    // The pointers lead into the strings of argvStorage, which must not grow after they are taken;
    // the null entry ends the list.
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int spawnError =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawnError != 0) {
        throw std::runtime_error("cannot start " + program.string());
    }
    int status = 0;
    waitpid(pid, &status, 0);

    ProcessResult result;
    // A child killed by a signal gives 128 plus its number, as in a shell: signal 11 becomes 139.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.standardOutput = Slurp(outPath);
    result.standardError = Slurp(errPath);
    return result;
}

std::filesystem::path DriveExecutable() {
    return FromEnvironment("KORVELIN_DRIVE", KORVELIN_DRIVE_PATH);
}
std::filesystem::path WindowExecutable() {
    return FromEnvironment("KORVELIN_WINDOW", KORVELIN_WINDOW_PATH);
}
std::filesystem::path FontToolExecutable() {
    return FromEnvironment("KORVELIN_FONT", KORVELIN_FONT_PATH);
}
std::filesystem::path SourceDirectory() {
    return FromEnvironment("KORVELIN_SOURCE_DIR", KORVELIN_SOURCE_PATH);
}

}  // namespace testsupport
