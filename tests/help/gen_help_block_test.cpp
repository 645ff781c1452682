// The generator of the help block refuses a help text that breaks its rules, naming file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/run_process.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

using testsupport::TempDir;

const std::string kHead = "@title ТЕМА\n@context 1001\n";
const std::string kTail = "@rule\n@end\n";

// Lays out a list with one topic and runs the generator in the temporary directory, which makes
// "text" and "out/block.cpp" paths inside it. The result is returned unchecked, since some callers
// expect a failure.
testsupport::ProcessResult Generate(const TempDir& dir, const std::string& topic) {
    dir.WriteFile("text/topics.txt", "# list\ntopic.txt\n-\n");
    dir.WriteFile("text/topic.txt", topic);
    const std::filesystem::path script = testsupport::SourceDirectory() / "tools/gen_help_block.py";
    return testsupport::RunProcess(
        "/usr/bin/env", {"python3", script.string(), "text", "out/block.cpp"}, dir.Path());
}

TEST(GenHelpBlockTest, AGoodTextBecomesTheBlockSource) {
    const TempDir dir;
    // The line has 64 characters in the source, but the two highlight marks take no column, so it
    // is exactly as wide as allowed.
    const std::string widest(62, 'x');
    const testsupport::ProcessResult result =
        Generate(dir, kHead + "~" + widest + "~\n\n►◄ текст\n@picture\n██··\n·█\n@endpicture\n" +
                          kTail + "\n");
    EXPECT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "out/block.cpp"));
}

// One broken topic. Its name goes into the trace of a failed check.
struct BadText {
    const char* name;
    std::string topic;
    std::string where;  // the file and line the refusal names
};

TEST(GenHelpBlockTest, ABadTextIsRefusedWithItsFileAndLine) {
    const std::vector<BadText> cases = {
        {"a line wider than 62 columns", kHead + "ok\n" + std::string(63, 'x') + "\n" + kTail,
         "topic.txt:4:"},
        {"highlight marks do not widen a line but a 63rd column does",
         kHead + "~" + std::string(63, 'x') + "~\n" + kTail, "topic.txt:3:"},
        {"a character outside code page 866", kHead + "цена 5 €\n" + kTail, "topic.txt:3:"},
        {"a box character drawn as an interface glyph", kHead + "═══\n" + kTail, "topic.txt:3:"},
        {"a tab", kHead + "a\tb\n" + kTail, "topic.txt:3:"},
        {"no end mark", kHead + "text\n@rule\n", "topic.txt:4:"},
        {"an end mark without the rule line", kHead + "text\n@end\n", "topic.txt:4:"},
        {"text after the end mark", kHead + kTail + "more\n", "topic.txt:5:"},
        {"a title in lower case", "@title Тема\n@context 1001\n" + kTail, "topic.txt:1:"},
        {"no context", "@title ТЕМА\n" + kTail, "topic.txt:1:"},
        {"unknown markup", kHead + "@bold\n" + kTail, "topic.txt:3:"},
        {"text under a pixel of a picture", kHead + "@picture\n██\n█x\n@endpicture\n" + kTail,
         "topic.txt:5:"},
        {"a picture that is not closed", kHead + "@picture\n██\n" + kTail, "topic.txt:3:"},
    };
    for (const BadText& c : cases) {
        SCOPED_TRACE(c.name);
        // A new directory for each case, so an output file found below can come from this run
        // alone.
        const TempDir dir;
        const testsupport::ProcessResult result = Generate(dir, c.topic);
        EXPECT_NE(result.exitCode, 0);
        // Looks for the place anywhere in the error output, which leaves the wording of the
        // message open.
        EXPECT_NE(result.standardError.find(c.where), std::string::npos) << result.standardError;
        // A refusal must leave no block source behind that a build could pick up.
        EXPECT_FALSE(std::filesystem::exists(dir.Path() / "out/block.cpp"));
    }
}

TEST(GenHelpBlockTest, AListNamingAMissingTopicIsRefused) {
    const TempDir dir;
    // The existing topic is valid, so the refusal has to come from the second line of the list and
    // name the list, not a topic.
    dir.WriteFile("text/topics.txt", "topic.txt\nmissing.txt\n");
    dir.WriteFile("text/topic.txt", kHead + kTail);
    const std::filesystem::path script = testsupport::SourceDirectory() / "tools/gen_help_block.py";
    const testsupport::ProcessResult result = testsupport::RunProcess(
        "/usr/bin/env", {"python3", script.string(), "text", "block.cpp"}, dir.Path());
    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.standardError.find("topics.txt:2:"), std::string::npos)
        << result.standardError;
}

// The contexts named in the topics and in contexts.txt become the header of help contexts, in the
// order of their numbers; a name given twice is refused.
TEST(GenHelpBlockTest, NamedContextsBecomeTheHeaderOfHelpContexts) {
    const TempDir dir;
    dir.WriteFile("text/topics.txt", "topic.txt\n");
    dir.WriteFile("text/topic.txt", "@title ТЕМА\n@context HcTopic 1001\n" + kTail);
    dir.WriteFile("text/contexts.txt", "# without a topic\nHcWindow 1972\nHcDefault 998\n");
    const std::filesystem::path script = testsupport::SourceDirectory() / "tools/gen_help_block.py";
    // The fourth argument is the path of the header to write; the other tests call the generator
    // without it.
    const std::vector<std::string> arguments = {script.string(), "text", "out/block.cpp",
                                                "out/ui/help_contexts.h"};
    std::vector<std::string> command = {"python3"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    testsupport::ProcessResult result =
        testsupport::RunProcess("/usr/bin/env", command, dir.Path());
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    const std::string header = dir.ReadFile("out/ui/help_contexts.h");
    // The sources give the numbers as 1001, 1972, 998, so finding the lines in rising order shows
    // that they were sorted and not copied in reading order.
    const std::size_t first = header.find("inline constexpr std::uint16_t HcDefault = 998;");
    const std::size_t second = header.find("inline constexpr std::uint16_t HcTopic = 1001;");
    const std::size_t third = header.find("inline constexpr std::uint16_t HcWindow = 1972;");
    // npos is the largest size_t. A missing second line fails the comparison with the third, but a
    // missing third line would pass both comparisons, which is why it has its own check below.
    ASSERT_NE(first, std::string::npos) << header;
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    EXPECT_NE(third, std::string::npos) << header;

    // The topic still names HcTopic with 1001. The new number differs, so the refusal rests on the
    // repeated name and not on a repeated number.
    dir.WriteFile("text/contexts.txt", "HcTopic 1002\n");
    result = testsupport::RunProcess("/usr/bin/env", command, dir.Path());
    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.standardError.find("HcTopic is named twice"), std::string::npos)
        << result.standardError;
}

}  // namespace
}  // namespace korvelin
