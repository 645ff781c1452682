// korvelin-soak: random key sessions through the whole program, checked after every key.
//
//   korvelin-soak [--keys N] [--seed S] [--lanes L]
//       N keys (default 10^6) over many sessions, L (default 4) sessions at a time
//   korvelin-soak --replay FILE [-- ARGS]
//       one session from a script as a failure left it (its first line names the arguments)
//
// A failure prints the seed and a shortened script that shows it, and leaves the tree on disk.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "soak/key_vocabulary.h"
#include "soak/script_shrinker.h"
#include "soak/session.h"
#include "soak/soak_tree.h"

namespace {

constexpr std::size_t kShortestSession = 20;
constexpr std::size_t kLongestSession = 2000;
constexpr int kShrinkRuns = 300;
// Shortening stops after this long, so that a failure in the test suite's short run reports soon
// (a run of the unoptimised build takes seconds).
constexpr auto kShrinkTime = std::chrono::minutes(3);
// The first line of a failure's script names the program's command line, as a comment.
constexpr std::string_view kArgumentsLine = "# korvelin-soak session, arguments:";

struct Options {
    std::uint64_t keys = 1'000'000;
    std::optional<std::uint64_t> seed;
    int lanes = 4;
    std::optional<std::string> replay;
    std::vector<std::string> arguments;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == "--") {
            options.arguments.assign(argv + i + 1, argv + argc);
            break;
        }
        if (i + 1 >= argc) {
            return std::nullopt;
        }
        const std::string value = argv[++i];
        if (word == "--keys") {
            options.keys = std::stoull(value);
        } else if (word == "--seed") {
            options.seed = std::stoull(value);
        } else if (word == "--lanes") {
            options.lanes = std::max(1, std::stoi(value));
        } else if (word == "--replay") {
            options.replay = value;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

// The command lines a session starts with; most open the editor on the screen's font.
std::vector<std::string> StartArguments(std::mt19937_64& random) {
    static const std::vector<std::vector<std::string>> choices = {{},
                                                                  {},
                                                                  {},
                                                                  {},
                                                                  {"A.FNT"},
                                                                  {"RO.FNT"},
                                                                  {"C8.FNT"},
                                                                  {"my-long-font-name.fnt"},
                                                                  {"D4.FNT"},
                                                                  {"-V", "B14.FNT"},
                                                                  {"-I", "C8.FNT"}};
    return choices[random() % choices.size()];
}

std::string CommandLine(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& argument : arguments) {
        line += " " + argument;
    }
    return line;
}

int ReportFailure(soak::SoakTree& tree, const soak::Session& session,
                  const soak::Outcome& outcome) {
    std::cerr << "korvelin-soak: " << outcome.Describe() << "\nshortening the script of "
              << session.script.size() << " words...\n";
    soak::Session shortest = session;
    shortest.script = soak::ShrinkScript(
        session.script,
        [&, deadline = std::chrono::steady_clock::now() + kShrinkTime](const soak::Script& script) {
            return std::chrono::steady_clock::now() < deadline &&
                   soak::RunSession(tree, {script, session.arguments}, true).SameFailure(outcome);
        },
        kShrinkRuns);
    tree.Keep();
    tree.Rebuild();
    const auto file = tree.Root() / "failure.keys";
    std::ofstream(file) << kArgumentsLine << CommandLine(session.arguments) << "\n"
                        << soak::ScriptText(shortest.script);
    std::cerr << "shortened to " << shortest.script.size() << " words, in " << file.string()
              << ":\n ";
    for (const std::string& word : shortest.script) {
        std::cerr << ' ' << word;
    }
    std::cerr << "\nreproduce with: korvelin-soak --replay " << file.string() << "\n  or: cd "
              << tree.Drive().string() << " && korvelin-drive --keys-file " << file.string()
              << " --screen screen.txt --" << CommandLine(session.arguments) << "\n";
    return 1;
}

int Replay(const Options& options) {
    std::ifstream in(*options.replay);
    std::stringstream text;
    text << in.rdbuf();
    soak::Session session;
    session.arguments = options.arguments;
    for (std::string line; std::getline(text, line);) {
        if (line.starts_with(kArgumentsLine)) {
            std::istringstream words(line.substr(kArgumentsLine.size()));
            session.arguments.assign(std::istream_iterator<std::string>(words), {});
        } else if (!line.empty()) {
            session.script.push_back(line);
        }
    }
    soak::SoakTree tree(0);
    const soak::Outcome outcome = soak::RunSession(tree, session, false);
    std::cout << "korvelin-soak: " << outcome.keys << " keys, " << outcome.Describe() << "\n";
    return outcome.Failed() ? 1 : 0;
}

// The sessions of one lane: session k of the run is in lane k % lanes. Returns the keys run, or
// nothing after a failure, which it has reported.
std::optional<std::uint64_t> RunLane(std::uint64_t seed, int lane, int lanes,
                                     std::uint64_t laneKeys) {
    soak::SoakTree tree(lane);
    const soak::KeyVocabulary vocabulary;
    std::uniform_int_distribution<std::size_t> sessionKeys(kShortestSession, kLongestSession);
    std::uint64_t keys = 0;
    for (std::uint64_t index = static_cast<std::uint64_t>(lane); keys < laneKeys;
         index += static_cast<std::uint64_t>(lanes)) {
        std::mt19937_64 random(seed * 1'000'003 + index);
        soak::Session session;
        session.arguments = StartArguments(random);
        session.script = vocabulary.Session(random, sessionKeys(random));
        const soak::Outcome outcome = soak::RunSession(tree, session, false);
        keys += outcome.keys;
        if (outcome.Failed()) {
            std::cerr << "korvelin-soak: session " << index << " of seed " << seed << " (" << lanes
                      << " lanes) failed after " << outcome.keys << " keys\n";
            ReportFailure(tree, session, outcome);
            return std::nullopt;
        }
    }
    return keys;
}

// Each lane runs in a process of its own and reports its keys through a pipe.
int Soak(const Options& options) {
    const std::uint64_t seed = options.seed.value_or(std::random_device{}());
    std::cout << "korvelin-soak: seed " << seed << ", " << options.keys << " keys in "
              << options.lanes << " lanes" << std::endl;
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::pair<pid_t, int>> lanes;
    for (int lane = 0; lane < options.lanes; ++lane) {
        int fds[2];
        if (pipe(fds) != 0) {
            return 2;
        }
        const pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            const std::optional<std::uint64_t> keys =
                RunLane(seed, lane, options.lanes,
                        (options.keys + static_cast<std::uint64_t>(options.lanes) - 1) /
                            static_cast<std::uint64_t>(options.lanes));
            const std::string report = keys ? std::to_string(*keys) : "failed";
            (void)!write(fds[1], report.data(), report.size());
            std::exit(keys ? 0 : 1);
        }
        close(fds[1]);
        lanes.emplace_back(child, fds[0]);
    }
    std::uint64_t keys = 0;
    bool failed = false;
    for (const auto& [child, fd] : lanes) {
        char buffer[64] = {};
        const ssize_t n = read(fd, buffer, sizeof buffer - 1);
        close(fd);
        int status = 0;
        waitpid(child, &status, 0);
        if (n <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            failed = true;
        } else {
            keys += std::stoull(buffer);
        }
    }
    if (failed) {
        return 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "korvelin-soak: " << keys << " keys, " << static_cast<std::uint64_t>(seconds)
              << " s, " << static_cast<std::uint64_t>(static_cast<double>(keys) / seconds)
              << " keys per second, no failure" << std::endl;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        std::cerr
            << "usage: korvelin-soak [--keys N] [--seed S] [--lanes L] | --replay FILE [-- ARGS]\n";
        return 2;
    }
    return options->replay ? Replay(*options) : Soak(*options);
}
