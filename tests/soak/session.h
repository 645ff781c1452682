// One soak session: the program run on a fresh tree from a script, in a child process, so that a
// crash or a hang is reported instead of ending the soak.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "soak/key_vocabulary.h"
#include "soak/soak_tree.h"

namespace soak {

struct Session {
    Script script;
    std::vector<std::string> arguments;  // the program's command line
};

struct Outcome {
    enum class Kind {
        Passed,
        Broken,        // a check failed after a key
        EndedWrongly,  // the program ended, but not through the quit path
        Crashed,       // a sanitizer, a signal or an exception
        Hung,          // a key took longer than the alarm allows
    };
    Kind kind = Kind::Passed;
    std::string message;
    std::size_t keys = 0;  // delivered before the end (the whole script after a crash or hang)

    bool Failed() const { return kind != Kind::Passed; }
    // Whether `other` is the same failure, so that a shortened script still shows this one.
    bool SameFailure(const Outcome& other) const;
    std::string Describe() const;
};

// Rebuilds the tree and runs the session in a child process. `quiet` sends the child's standard
// error (a sanitizer's report) to /dev/null, for the runs that shorten a failing script.
Outcome RunSession(const SoakTree& tree, const Session& session, bool quiet);

}  // namespace soak
