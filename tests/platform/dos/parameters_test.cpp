/*
 * Checks how host arguments become the parameters a DOS program sees. Files are made first and the
 * instance is then restarted with the arguments, because the translation looks at what exists. An
 * argument that names something inside the start directory becomes a relative 8.3 path, one
 * outside it a Z: path, and other text is kept apart from its conversion to code page 866. Several
 * tests open the parameter again to prove that it still reaches the same file.
 */
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dos_fixture.h"
#include "platform/pc/cp866.h"

namespace {

using namespace cp866::literals;

class ParametersTest : public dostest::DosTest {
  protected:
    std::string TranslatedAlone(const std::string& argument) {
        // Replaces the fixture's instance, so files the argument names must exist before this
        // call.
        Restart({argument});
        return Dos().Parameters().at(0);
    }
};

TEST_F(ParametersTest, HostPathsInsideTheStartDirectoryBecomeRelativeDosPaths) {
    WriteHostFile("Fonts/My-Long-Font-Name.fnt");
    WriteHostFile("plain.fnt");
    WriteHostFile("шрифт.fnt");
    struct Case {
        std::string argument;
        std::string parameter;
    };
    // Different spellings of one file, relative, absolute or with `..`, must give the same
    // parameter. If the last component is missing, the whole argument stays as typed, including
    // its forward slash and the case of the existing folder.
    const Case cases[] = {
        {"plain.fnt", "PLAIN.FNT"},
        {"PLAIN.FNT", "PLAIN.FNT"},
        {"./plain.fnt", "PLAIN.FNT"},
        {"Fonts/My-Long-Font-Name.fnt", "FONTS\\MY35AC~1.FNT"},
        {"Fonts/../Fonts/My-Long-Font-Name.fnt", "FONTS\\MY35AC~1.FNT"},
        {(Start() / "Fonts/My-Long-Font-Name.fnt").string(), "FONTS\\MY35AC~1.FNT"},
        {(Start() / "Fonts").string(), "FONTS"},
        {"шрифт.fnt", std::string("ШРИФТ.FNT"_866)},
        // Names that name nothing stay as typed.
        {"missing.fnt", "missing.fnt"},
        {"Fonts/missing-long-name.fnt", "Fonts/missing-long-name.fnt"},
        {"-i", "-i"},
        {"-V", "-V"},
        {"курсив.fnt", std::string("курсив.fnt"_866)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TranslatedAlone(c.argument), c.parameter) << c.argument;
    }
}

TEST_F(ParametersTest, HostPathsOutsideTheStartDirectoryBecomeZPathsToTheSameFile) {
    temp_.WriteFile("elsewhere/Other Font.fnt", "outside");
    for (const std::string& argument : {std::string("../elsewhere/Other Font.fnt"),
                                        (temp_.Path() / "elsewhere/Other Font.fnt").string()}) {
        const std::string parameter = TranslatedAlone(argument);
        // Only the drive is compared, since the rest depends on where the temporary directory
        // lies; opening the path checks the remainder.
        EXPECT_EQ(parameter.substr(0, 3), "Z:\\") << argument;
        EXPECT_EQ(ReadDosFile(parameter), "outside") << argument << " as " << parameter;
    }
}

TEST_F(ParametersTest, ALinkKeepsItsOwnName) {
    WriteHostFile("fonts/real.fnt", "real");
    std::filesystem::create_symlink("fonts/real.fnt", Start() / "link.fnt");
    // Following the link during translation would give FONTS\REAL.FNT instead.
    EXPECT_EQ(TranslatedAlone("link.fnt"), "LINK.FNT");
    EXPECT_EQ(ReadDosFile("LINK.FNT"), "real");
}

TEST_F(ParametersTest, AnArgumentCodePage866CannotShowNamesNoFile) {
    WriteHostFile("font€.fnt", "euro");
    // The euro sign is not in code page 866, but this file exists, so its alias can stand in for
    // the name.
    EXPECT_EQ(ReadDosFile(TranslatedAlone("font€.fnt")), "euro");
    const std::string missing = TranslatedAlone("missing€.fnt");
    // With no file there is no alias, and the sign turns into a single `?`. As a wildcard it
    // cannot name a file to open.
    EXPECT_EQ(missing, "missing?.fnt");
    EXPECT_FALSE(Dos().Open(missing, dos::OpenMode::Read).Ok());
}

TEST_F(ParametersTest, KeepsEveryArgumentInOrder) {
    WriteHostFile("a.fnt");
    Restart({"-v", "a.fnt", "", "b.fnt"});
    // The empty argument keeps its place, so later parameters do not shift; `b.fnt` does not exist
    // and stays in lower case.
    EXPECT_EQ(Dos().Parameters(), (std::vector<std::string>{"-v", "A.FNT", "", "b.fnt"}));
}

}  // namespace
