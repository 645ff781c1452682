/*
 * Runs small programs through RunProgram and checks how it reports their end: by returning, by
 * calling Terminate, or by being halted while waiting for a key. The first two count as ended by
 * itself and keep their exit code.
 */
#include "platform/launch/run_program.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>

namespace platform {
namespace {

struct EndCase {
    const char* name;
    ProgramEntry entry;
    ProgramEnd::Way way;
    int exitCode;
    // Prints the name, as the entry function has no readable form.
    friend void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }
};

class RunProgramTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(RunProgramTest, TellsHowTheProgramEnded) {
    pc::Machine machine;
    std::ostringstream out;
    dos::Dos dos(std::filesystem::current_path(), {}, out);

    const ProgramEnd end = RunProgram(GetParam().entry, machine, dos);
    EXPECT_EQ(end.way, GetParam().way);
    EXPECT_EQ(end.exitCode, GetParam().exitCode);
    EXPECT_EQ(end.EndedByItself(), GetParam().way != ProgramEnd::Way::Halted);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, RunProgramTest,
    ::testing::Values(
        EndCase{"Returns", [](pc::Machine&, dos::Dos&) { return 3; }, ProgramEnd::Way::Returned, 3},
        EndCase{"Terminates", [](pc::Machine&, dos::Dos& dos) -> int { dos.Terminate(5); },
                ProgramEnd::Way::Terminated, 5},
        // Without a front-end no key can come, so the wait stops the program.
        EndCase{"IsHalted",
                [](pc::Machine& machine, dos::Dos&) {
                    machine.WaitForKey();
                    // Not reached, so the exit code of a halted program is 0 and not 9.
                    return 9;
                },
                ProgramEnd::Way::Halted, 0}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return info.param.name; });

}  // namespace
}  // namespace platform
