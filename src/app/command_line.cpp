#include "app/command_line.h"

#include "app/command_line_error.h"
#include "app/font_table_screen.h"
#include "model/console_font_file.h"
#include "model/file_names.h"
#include "model/font_image.h"
#include "video/adapter_operations.h"

namespace korvelin {

namespace {

// The switches are told apart as typed, so a host file named -i is still the switch.
void ReadSwitchesAndName(const dos::Dos& dos, CommandLine& line) {
    const std::vector<std::string>& parameters = dos.Parameters();
    const std::vector<std::string>& typed = dos.TypedParameters();
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const std::string word = UpperCase866(typed[i]);
        if (word == "-I") {
            line.installRequested = true;
        } else if (word == "-V") {
            line.viewRequested = true;
        } else {
            line.file = UpperCase866(parameters[i]);
            line.fileAsTyped = ShownName(typed[i]);
        }
    }
}

// An existing file that gives no font: one that could not be read whole, or one of no valid
// format.
[[noreturn]] void RefuseUnloadedFont(dos::Dos& dos, const CommandLine& line,
                                     const FontError& error) {
    if (error.kind == FontErrorKind::FileError) {
        CommandLineError(dos, "File " + line.fileAsTyped + ". Read error.");
    }
    CommandLineError(dos, "File " + line.fileAsTyped + ". No valid format.");
}

// Returns only for a file that can be loaded as a font; every other outcome ends the program.
// The existence test comes first, so a missing file is never reported as a bad format.
void ValidateFontFile(dos::Dos& dos, const CommandLine& line) {
    if (!FileExists(dos, line.file)) {
        CommandLineError(dos, line.fileAsTyped + " not found.");
    }
    if (!CanLoadFontFile(dos, line.file)) {
        const FontResult<FontFileContents> font = LoadFontFile(dos, line.file);
        RefuseUnloadedFont(dos, line, font ? FontError{} : font.Error());
    }
}

// A file that passed both tests and still gives no font has gone, failed to be read whole or
// changed: a half-read font is never installed. A console font gives its first 256 glyphs.
FontImage ReadCommandLineFont(dos::Dos& dos, const CommandLine& line) {
    const FontResult<FontFileContents> font = LoadFontFile(dos, line.file);
    if (!font) {
        if (!FileExists(dos, line.file)) {
            CommandLineError(dos, line.fileAsTyped + " not found.");
        }
        RefuseUnloadedFont(dos, line, font.Error());
    }
    return font->image;
}

// Only the glyphs change: the mode and its character height stay, so a short font shows blank
// rows under each glyph.
[[noreturn]] void InstallFont(pc::Machine& machine, dos::Dos& dos, const FontImage& font) {
    SoftInstallFont(machine, font, kWorkingFontBank, 0, kGlyphCount);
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
    SoftInstallFont(machine, font, kWorkingFontBank, 0, kGlyphCount);
    ShowFontTable(machine);
    machine.WaitForKey();
    BiosSetMode(machine, pc::kColourTextMode);
    dos.Terminate(0);
}

}  // namespace

CommandLine ParseCommandLine(pc::Machine& machine, dos::Dos& dos) {
    CommandLine line;
    if (dos.Parameters().empty()) {
        return line;
    }
    ReadSwitchesAndName(dos, line);
    if ((line.installRequested || line.viewRequested) && line.file.empty()) {
        CommandLineError(dos, "File name expected.");
    }
    ValidateFontFile(dos, line);
    if (line.installRequested) {
        InstallFont(machine, dos, ReadCommandLineFont(dos, line));
    }
    if (line.viewRequested) {
        ViewFont(machine, dos, ReadCommandLineFont(dos, line));
    }
    return line;
}

}  // namespace korvelin
