#include "fontops/extract_font.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/application_views.h"
#include "app/commands.h"
#include "dialogs/file_chooser.h"
#include "dialogs/run_dialog.h"
#include "fontops/extract_view.h"
#include "fontops/extraction_dialog.h"
#include "fontops/font_workspace.h"
#include "model/file_names.h"
#include "panels/glyph_editor_view.h"
#include "platform/pc/cp866.h"
#include "platform/toolkit/data_record.h"

namespace korvelin {

namespace {

using namespace cp866::literals;

constexpr std::string_view kWildcard = "*.*";
constexpr std::string_view kChooserTitle = "Вытяжка фонта из файла"_866;
// FontFileName of an extracted font: this mark, then the NAME.EXT of the file it came from.
constexpr char kExtractedMark = '+';

// The file to read, or nothing when the file dialog was not confirmed or the file cannot be read.
std::string ChooseSourceFile() {
    tk::DataRecord record(std::string{});
    auto chooser = std::make_unique<FileChooser>(std::string(kWildcard), std::string(kChooserTitle),
                                                 HcFileDialog);
    if (RunDialogCentred(std::move(chooser), &record) != CmdOk) {
        return {};
    }
    const std::string name = *record.Field<std::string>(0);
    return FileExists(*Views().dos, name) ? name : std::string{};
}

void TakeCandidate(FontWorkspace& workspace, const ExtractRecord& taken) {
    // The mark goes in front of a name that is already short, so the name keeps all its letters
    // and is never mistaken for a path.
    std::string name = kExtractedMark + ShortFileName(*Views().dos, taken.name);
    workspace.ReplaceFont(*taken.candidate, taken.bytesPerChar, {std::move(name), true});
    // Glyphs carried in the internal buffer keep no rows that the new height would hide.
    Views().editor->ClipBufferRows(taken.bytesPerChar);
}

}  // namespace

void ExtractFont(FontWorkspace& workspace) {
    const std::string source = ChooseSourceFile();
    if (source.empty()) {
        return;
    }
    std::unique_ptr<AppDialog> dialog = MakeExtractionDialog();
    tk::DataRecord record(
        ExtractRecord{source, nullptr, static_cast<std::uint16_t>(Views().editor->Height())});
    // Bank 0 holds the candidate while the dialog is open, so the panels that draw from it show
    // placeholders.
    workspace.SetGlyphsHidden(true);
    if (RunDialog(dialog, &record, true) == CmdOk && workspace.QuerySave()) {
        TakeCandidate(workspace, *record.Field<ExtractRecord>(0));
    }
    dialog.reset();
    workspace.SetGlyphsHidden(false);
}

}  // namespace korvelin
