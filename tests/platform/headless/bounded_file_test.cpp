// Reading the tool's input files with a cap: a file up to the cap is read whole, one past it, a
// device that never ends, a directory and a missing file are refused with a reason.
#include "platform/headless/bounded_file.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "support/temp_dir.h"

namespace {

using headless::BoundedFileError;
using headless::ReadBoundedFile;

std::string Message(const std::variant<std::string, BoundedFileError>& read) {
    const auto* error = std::get_if<BoundedFileError>(&read);
    return error != nullptr ? error->message : "";
}

TEST(BoundedFileTest, ReadsAFileUpToTheLimitWhole) {
    testsupport::TempDir dir;
    const auto file = dir.WriteFile("f", std::string(100, 'a'));
    const auto read = ReadBoundedFile(file, 100, "the input");
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << Message(read);
    EXPECT_EQ(std::get<std::string>(read), std::string(100, 'a'));
    EXPECT_EQ(std::get<std::string>(ReadBoundedFile(dir.WriteFile("e", ""), 0, "x")), "");
}

TEST(BoundedFileTest, RefusesWhatCannotBeAnInput) {
    testsupport::TempDir dir;
    const struct {
        std::string file;
        std::size_t limit;
        std::string message;
    } cases[] = {
        {dir.WriteFile("f", std::string(101, 'a')).string(), 100,
         "cannot read the input " + (dir.Path() / "f").string() + ": longer than 100 bytes"},
        {"/dev/zero", 1 << 20, "cannot read the input /dev/zero: longer than 1048576 bytes"},
        {"/dev/urandom", 4096, "cannot read the input /dev/urandom: longer than 4096 bytes"},
        {dir.Path().string(), 100,
         "cannot read the input " + dir.Path().string() + ": Is a directory"},
        {(dir.Path() / "missing").string(), 100,
         "cannot read the input " + (dir.Path() / "missing").string() +
             ": No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(Message(ReadBoundedFile(c.file, c.limit, "the input")), c.message);
    }
}

}  // namespace
