#include "app/command_line.h"

#include "app/command_line_error.h"
#include "app/font_table_screen.h"
#include "model/console_font_file.h"
#include "model/file_names.h"
#include "model/font_image.h"
#include "video/adapter_operations.h"

namespace korvelin {

std::string CommandLineFile;
std::string CommandLineFileAsTyped;
bool InstallRequested = false;
bool ViewRequested = false;

namespace {

// The switches are told apart as typed, so a host file named -i is still the switch.
void ReadSwitchesAndName(const dos::Dos& dos) {
    const std::vector<std::string>& parameters = dos.Parameters();
    const std::vector<std::string>& typed = dos.TypedParameters();
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const std::string word = UpperCase866(typed[i]);
        if (word == "-I") {
            InstallRequested = true;
        } else if (word == "-V") {
            ViewRequested = true;
        } else {
            CommandLineFile = UpperCase866(parameters[i]);
            CommandLineFileAsTyped = ShownName(typed[i]);
        }
    }
}

// An existing file that gives no font: one that could not be read whole, or one of no valid
// format.
[[noreturn]] void RefuseUnloadedFont(dos::Dos& dos, const FontError& error) {
    if (error.kind == FontErrorKind::FileError) {
        CommandLineError(dos, "File " + CommandLineFileAsTyped + ". Read error.");
    }
    CommandLineError(dos, "File " + CommandLineFileAsTyped + ". No valid format.");
}

// Returns only for a file that can be loaded as a font; every other outcome ends the program.
// The existence test comes first, so a missing file is never reported as a bad format.
void ValidateFontFile(dos::Dos& dos) {
    if (!FileExists(dos, CommandLineFile)) {
        CommandLineError(dos, CommandLineFileAsTyped + " not found.");
    }
    if (!CanLoadFontFile(dos, CommandLineFile)) {
        const FontResult<FontFileContents> font = LoadFontFile(dos, CommandLineFile);
        RefuseUnloadedFont(dos, font ? FontError{} : font.Error());
    }
}

// A file that passed both tests and still gives no font has gone, failed to be read whole or
// changed: a half-read font is never installed. A console font gives its first 256 glyphs.
FontImage ReadCommandLineFont(dos::Dos& dos) {
    const FontResult<FontFileContents> font = LoadFontFile(dos, CommandLineFile);
    if (!font) {
        if (!FileExists(dos, CommandLineFile)) {
            CommandLineError(dos, CommandLineFileAsTyped + " not found.");
        }
        RefuseUnloadedFont(dos, font.Error());
    }
    return font->image;
}

// Only the glyphs change: the mode and its character height stay, so a short font shows blank
// rows under each glyph.
[[noreturn]] void InstallFont(pc::Machine& machine, dos::Dos& dos, const FontImage& font) {
    SoftInstallFont(machine, font, 0, 0, kGlyphCount);
    // In a window the emulated adapter closes with the program, so the font has to go to the
    // host's own text console to outlive it.
    if (!machine.AdapterOutlivesProgram() && !machine.InstallHostConsoleFont(font.Bytes())) {
        CommandLineError(dos, "No text-mode console to install the font into.");
    }
    dos.Terminate(0);
}

// The mode set before the table loads the built-in font and its height; the one after gives the
// screen back with the built-in font.
[[noreturn]] void ViewFont(pc::Machine& machine, dos::Dos& dos, const FontImage& font) {
    BiosSetMode(machine, pc::kColourTextMode);
    SoftInstallFont(machine, font, 0, 0, kGlyphCount);
    ShowFontTable(machine);
    machine.WaitForKey();
    BiosSetMode(machine, pc::kColourTextMode);
    dos.Terminate(0);
}

}  // namespace

void ParseCommandLine(pc::Machine& machine, dos::Dos& dos) {
    CommandLineFile.clear();
    CommandLineFileAsTyped.clear();
    InstallRequested = false;
    ViewRequested = false;

    const std::vector<std::string>& parameters = dos.Parameters();
    if (parameters.empty()) {
        return;
    }
    ReadSwitchesAndName(dos);
    if ((InstallRequested || ViewRequested) && CommandLineFile.empty()) {
        CommandLineError(dos, "File name expected.");
    }
    ValidateFontFile(dos);
    if (InstallRequested) {
        InstallFont(machine, dos, ReadCommandLineFont(dos));
    }
    if (ViewRequested) {
        ViewFont(machine, dos, ReadCommandLineFont(dos));
    }
}

}  // namespace korvelin
