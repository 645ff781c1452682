#include "fontops/font_load_save.h"

#include <string>

#include "app/application_views.h"
#include "app/command_line.h"
#include "dialogs/message_box.h"
#include "fontops/font_workspace.h"
#include "model/file_names.h"
#include "model/font_file.h"
#include "panels/glyph_editor_view.h"
#include "platform/pc/cp866.h"

namespace korvelin {

using namespace cp866::literals;

namespace {

// The file vanished, or changed its size, between the command line's tests and the load. The
// message names it as the user typed it.
void ReportStartupFontRefused(dos::Dos& dos) {
    const std::string& name = CommandLineFileAsTyped;
    if (FileExists(dos, CommandLineFile)) {
        MessageBox(std::string("Файл "_866) + name + std::string(" невеpного фоpмата."_866),
                   mbError | mbCancel);
    } else {
        MessageBox(std::string("Файл "_866) + name + std::string("\rне найден."_866),
                   mbError | mbCancel);
    }
}

}  // namespace

void LoadStartupFont(FontWorkspace& workspace) {
    if (CommandLineFile.empty()) {
        return;
    }
    dos::Dos& dos = *Views().dos;
    const FontFileSize size = GetFontFileHeight(dos, CommandLineFile);
    FontImage image;
    bool readWhole = false;
    if (IsValidFontHeight(size.lineCount, size.remainder)) {
        workspace.ShowBusy(std::string("Загpузка фонта из "_866) +
                           ShortFileName(dos, CommandLineFile));
        readWhole = ReadFontFile(dos, CommandLineFile, image, size.lineCount);
        workspace.HideBusy();
    }
    if (!readWhole) {
        ReportStartupFontRefused(dos);
        return;
    }
    workspace.ReplaceFont(image, size.lineCount, {CommandLineFile, false});
}

bool SaveFont(FontWorkspace& workspace) {
    const std::string name = workspace.FontFileName().substr(0, kMaxPathLength);
    // A font without a file of its own is given a name in the save dialog first; until a name is
    // chosen nothing is written.
    if (name.empty() || name.front() == '+') {
        return false;
    }
    dos::Dos& dos = *Views().dos;
    workspace.ShowBusy(std::string("Сохpанение фонта в "_866) + ShortFileName(dos, name));
    const bool written = WriteFontFile(dos, name, workspace.Font(), Views().editor->Height());
    workspace.HideBusy();
    if (!written) {
        return false;
    }
    workspace.SetDocument({name, false});
    return true;
}

}  // namespace korvelin
