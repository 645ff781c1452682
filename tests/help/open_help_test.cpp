// The help request on a program of its own: the context it opens for, and a help block that
// cannot be read.
#include "help/open_help.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "help/catalog_entry.h"
#include "help/help_object_types.h"
#include "platform/pc/cp866.h"
#include "platform/pc/machine.h"
#include "platform/toolkit/key_codes.h"
#include "platform/toolkit/program.h"
#include "video/application_palette.h"

namespace korvelin {
namespace {

using namespace cp866::literals;

// Looks at the screen at the first idle pass, that is with the help window up, then presses Esc;
// a second wait means the window did not close, and stops the machine.
class EscFrontEnd : public pc::FrontEnd {
  public:
    void Idle(pc::Machine& machine) override {
        if (++waits > 1) {
            throw pc::Halt{};
        }
        titleBar = Row(machine, 2, 7, 65);
        textRow = Row(machine, 4, 8, 63);
        machine.Keys().Push(tk::kKeyEsc);
    }

    static std::string Row(pc::Machine& machine, int row, int column, int count) {
        std::string text;
        for (int c = column; c < column + count; ++c) {
            text.push_back(static_cast<char>(machine.Vga().text.At(row, c).character));
        }
        return text;
    }

    int waits = 0;
    std::string titleBar;
    std::string textRow;
};

class HelpProgram : public tk::Program {
  public:
    explicit HelpProgram(pc::Machine& machine) : Program(machine) { InitProgram(); }
    tk::Palette GetPalette() const override { return kApplicationPalette; }
};

class OpenHelpTest : public ::testing::Test {
  protected:
    OpenHelpTest() {
        machine.AttachFrontEnd(&frontEnd);
        program = std::make_unique<HelpProgram>(machine);
        program->DrawView();
    }

    pc::Machine machine;
    EscFrontEnd frontEnd;
    std::unique_ptr<HelpProgram> program;
    HelpRequests help;
};

TEST_F(OpenHelpTest, WithoutARunningViewTheCallersContextChoosesTheTopic) {
    RegisterHelpObjectTypes(ProgramObjectTypes());
    program->SetHelpCtx(1003);
    help.OpenHelp(*program);
    EXPECT_EQ(frontEnd.waits, 1) << "Esc closes the window";
    const std::string title(" ПАНЕЛЬ ПРОБНОГО ТЕКСТА  "_866);
    EXPECT_EQ(frontEnd.titleBar.substr(frontEnd.titleBar.size() - title.size()), title);
}

TEST_F(OpenHelpTest, AnIndexThatCannotBeReadGivesAnEmptyWindowThatEscCloses) {
    // The index's entries cannot be built: the block reads as damaged.
    ProgramObjectTypes().Register(kCatalogEntryType, [](tk::ObjectReader& reader) {
        reader.GetStream().SetError(tk::StreamStatus::ReadError);
        return std::unique_ptr<tk::Streamable>();
    });
    help.OpenHelp(*program);
    EXPECT_EQ(frontEnd.waits, 1) << "Esc closes the window";
    EXPECT_EQ(frontEnd.titleBar, std::string(65, ' '));
    EXPECT_EQ(frontEnd.textRow, std::string(63, ' '));
    RegisterHelpObjectTypes(ProgramObjectTypes());
}

}  // namespace
}  // namespace korvelin
