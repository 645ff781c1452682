/*
 * Runs one session in a forked child and turns whatever happens there into an Outcome. The child
 * plays the script with RunChecked and sends kind, key count and message through a pipe; the
 * parent reads the pipe to its end, then collects the exit status. A report counts only together
 * with a clean exit; otherwise the status decides between a hang and a crash. The tree is rebuilt
 * before each fork, so no session sees the files of the one before.
 */
#include "soak/session.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <exception>
#include <sstream>
#include <stdexcept>

#include "app/application.h"
#include "app/program_main.h"
#include "platform/dos/dos.h"
#include "platform/headless/key_script.h"
#include "platform/launch/run_program.h"
#include "soak/checking_front_end.h"
#include "soak/invariants.h"

namespace soak {

namespace {

// Refusal throws; inside the child, ChildMain catches it and reports a Crashed outcome.
std::vector<headless::ScriptStep> Steps(const Script& script) {
    headless::KeyScript parsed;
    if (parsed.Append(ScriptText(script), "soak")) {
        throw std::logic_error("a soak script that the scripts refuse");
    }
    return parsed.Steps();
}

std::string FirstWords(const std::string& text, int count) {
    std::istringstream in(text);
    std::string words;
    std::string word;
    for (int i = 0; i < count && in >> word; ++i) {
        words += word + ' ';
    }
    return words;
}

// -V and -I end the program once they have shown or installed the font.
bool CommandLineEnds(const Session& session) {
    return !session.arguments.empty() &&
           (session.arguments[0] == "-V" || session.arguments[0] == "-I");
}

// Runs in the child: the program from the script, checked after every key.
Outcome RunChecked(const SoakTree& tree, const Session& session) {
    // The names are recorded before the program starts, so that everything it adds beside the
    // drives shows as a change.
    const OutsideWatch outside({tree.Root()});
    korvelin::EditorWatch watch;
    // Gives the first problem found, or an empty string. The folder is listed only when the
    // invariants hold.
    auto check = [&outside, &watch](pc::Machine& machine) {
        std::string problem = CheckInvariants(machine, watch);
        if (problem.empty()) {
            if (std::string written = outside.Changed(); !written.empty()) {
                problem = "written outside the tree: " + written;
            }
        }
        return problem;
    };
    pc::Machine machine;
    CheckingFrontEnd frontEnd(Steps(session.script), check);
    machine.AttachFrontEnd(&frontEnd);
    std::ostringstream standardOutput;
    dos::Dos dos(tree.Drive(), session.arguments, standardOutput, tree.HostRoot());
    const platform::ProgramEnd end = platform::RunProgram(
        [&watch](pc::Machine& m, dos::Dos& d) { return korvelin::WatchedProgramMain(m, d, watch); },
        machine, dos);
    // The front end is destroyed before the machine, which was declared first, so the machine must
    // not keep its address.
    machine.AttachFrontEnd(nullptr);

    Outcome outcome;
    outcome.keys = frontEnd.Delivered();
    // A failed check outranks the way the program ended. The tree's root is looked at once more,
    // because the program can still write after the last key's check, while it ends. Ending
    // through DOS with exit code 0 passes only for the -V and -I command lines.
    if (!frontEnd.Failure().empty()) {
        outcome.kind = Outcome::Kind::Broken;
        outcome.message = frontEnd.Failure();
    } else if (std::string written = outside.Changed(); !written.empty()) {
        outcome.kind = Outcome::Kind::Broken;
        outcome.message = "written outside the tree: " + written;
    } else if (end.exitCode != 0 ||
               (end.way == platform::ProgramEnd::Way::Terminated && !CommandLineEnds(session))) {
        outcome.kind = Outcome::Kind::EndedWrongly;
        outcome.message = "the program ended with exit code " + std::to_string(end.exitCode) +
                          (end.way == platform::ProgramEnd::Way::Terminated ? " through DOS" : "") +
                          ": " + standardOutput.str();
    }
    return outcome;
}

[[noreturn]] void ChildMain(const SoakTree& tree, const Session& session, int reportFd,
                            bool quiet) {
    if (quiet) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
    }
    Outcome outcome;
    try {
        outcome = RunChecked(tree, session);
    } catch (const std::exception& error) {
        outcome.kind = Outcome::Kind::Crashed;
        outcome.message = std::string("uncaught exception: ") + error.what();
    }
    // Cancels a pending alarm, which could otherwise kill the child while it writes and make a
    // finished session look hung.
    alarm(0);
    // The message goes last because it may hold line breaks of its own. A pass after 812 keys is
    // sent as 0, 812 and an empty message.
    const std::string report = std::to_string(static_cast<int>(outcome.kind)) + '\n' +
                               std::to_string(outcome.keys) + '\n' + outcome.message;
    // A pipe may take only part of the report at once, so the loop goes on from the first byte not
    // yet written.
    std::size_t written = 0;
    while (written < report.size()) {
        const ssize_t n = write(reportFd, report.data() + written, report.size() - written);
        if (n <= 0) {
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    // No exit handlers: the leak check and the static destructors belong to the soak's own exit.
    _exit(0);
}

// Reads until every write end of the pipe is closed. An interrupted read is tried again; another
// error ends the reading with the text so far.
std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

Outcome ParseReport(const std::string& report) {
    std::istringstream in(report);
    int kind = 0;
    Outcome outcome;
    in >> kind >> outcome.keys;
    // Skips the line break after the key count. The message then runs to the end of the report,
    // its own line breaks included, as '\0' is the delimiter.
    in.ignore(1);
    std::getline(in, outcome.message, '\0');
    outcome.kind = static_cast<Outcome::Kind>(kind);
    return outcome;
}

}  // namespace

// Four words leave out the details that vary between runs: "written outside the tree:" matches
// whatever path follows, and "the program ended with" matches whatever the exit code.
bool Outcome::SameFailure(const Outcome& other) const {
    return kind == other.kind && FirstWords(message, 4) == FirstWords(other.message, 4);
}

std::string Outcome::Describe() const {
    switch (kind) {
        case Kind::Passed:
            return "passed";
        case Kind::Broken:
            return "check failed: " + message;
        case Kind::EndedWrongly:
            return message;
        case Kind::Crashed:
            return "crashed: " + message;
        case Kind::Hung:
            return "hung: " + message;
    }
    return message;
}

Outcome RunSession(const SoakTree& tree, const Session& session, bool quiet) {
    tree.Rebuild();
    int fds[2];
    if (pipe(fds) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    // Empties the stdio buffers, so the child does not inherit a copy of unwritten output.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("cannot fork");
    }
    if (child == 0) {
        close(fds[0]);
        ChildMain(tree, session, fds[1], quiet);
    }
    // The parent's own write end has to go first, or ReadAll would never see the end of the pipe.
    close(fds[1]);
    // Reading comes before waiting: a child with a report larger than the pipe holds would block
    // in write while the parent waited for it to exit.
    const std::string report = ReadAll(fds[0]);
    close(fds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && !report.empty()) {
        return ParseReport(report);
    }
    Outcome outcome;
    outcome.keys = Steps(session.script).size();
    // SIGALRM is told apart from other signals because it means that time ran out.
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
        outcome.kind = Outcome::Kind::Hung;
        outcome.message = "a key was not done with in time";
    } else {
        outcome.kind = Outcome::Kind::Crashed;
        outcome.message = WIFSIGNALED(status)
                              ? std::string("signal ") + strsignal(WTERMSIG(status))
                              : "exit status " + std::to_string(WEXITSTATUS(status));
    }
    return outcome;
}

}  // namespace soak
