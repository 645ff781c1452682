// The font source header for a font extracted from a file, which no key can make yet.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "document/font_document.h"
#include "panels/panel_headers.h"
#include "platform/dos/dos.h"
#include "platform/pc/cp866.h"
#include "platform/pc/machine.h"
#include "platform/toolkit/program.h"
#include "support/temp_dir.h"
#include "video/application_palette.h"

namespace korvelin {
namespace {

using namespace cp866::literals;

class PaletteProgram : public tk::Program {
  public:
    explicit PaletteProgram(pc::Machine& machine) : Program(machine) { InitProgram(); }
    tk::Palette GetPalette() const override { return kApplicationPalette; }
};

// The header on its own in a program, over the document whose state it shows.
class FontSourceHeaderTest : public ::testing::Test {
  protected:
    FontSourceHeaderTest() {
        header = &program.GetDesktop()->Insert(
            std::make_unique<FontSourceHeader>(tk::Rect(1, 3, 34, 4), document, dos));
    }
    ~FontSourceHeaderTest() override { program.GetDesktop()->Destroy(*header); }

    std::string Row(int column, int count) const {
        std::string text;
        for (int c = column; c < column + count; ++c) {
            text += static_cast<char>(machine.Vga().text.At(3, c).character);
        }
        return text;
    }

    const testsupport::TempDir dir;
    std::ostringstream output;
    dos::Dos dos{dir.Path(), {}, output};
    pc::Machine machine;
    PaletteProgram program{machine};
    FontDocument document;
    FontSourceHeader* header = nullptr;
};

TEST_F(FontSourceHeaderTest, AnExtractedFontNamesItsSourceFile) {
    document.SetState({"+GAME.EXE", true});
    const std::string source("Вытяжка из GAME.EXE"_866);
    // The header spans screen columns 1 to 33; the text ends one column before its end, the
    // modified mark stands in its second column.
    std::string header(33, ' ');
    header.replace(header.size() - 1 - source.size(), source.size(), source);
    header[1] = '\x0F';
    EXPECT_EQ(Row(1, 33), header);
    const int at = 33 - static_cast<int>(source.size());
    for (int column = at; column < at + static_cast<int>(source.size()); ++column) {
        EXPECT_EQ(machine.Vga().text.At(3, column).attribute, 0x6D) << column;
    }
}

}  // namespace
}  // namespace korvelin
