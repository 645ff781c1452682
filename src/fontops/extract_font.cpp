#include "fontops/extract_font.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "dialogs/file_chooser.h"
#include "dialogs/run_dialog.h"
#include "document/font_document.h"
#include "fontops/extract_view.h"
#include "fontops/extraction_dialog.h"
#include "fontops/font_load_save.h"
#include "model/file_names.h"
#include "platform/pc/cp866.h"
#include "platform/toolkit/data_record.h"
#include "platform/toolkit/program.h"
#include "ui/commands.h"

namespace korvelin {

namespace {

using namespace cp866::literals;

constexpr std::string_view kWildcard = "*.*";
constexpr std::string_view kChooserTitle = "Вытяжка фонта из файла"_866;

// The file to read, or nothing when the file dialog was not confirmed or the file cannot be read.
std::string ChooseSourceFile(tk::Program& program, dos::Dos& dos) {
    tk::DataRecord record(std::string{});
    auto chooser = std::make_unique<FileChooser>(program, dos, std::string(kWildcard),
                                                 std::string(kChooserTitle), HcFileDialog);
    if (RunDialogCentred(program, std::move(chooser), &record) != CmdOk) {
        return {};
    }
    const std::string name = *record.Field<std::string>(0);
    return FileExists(dos, name) ? name : std::string{};
}

void TakeCandidate(dos::Dos& dos, FontDocument& document, const ExtractRecord& taken) {
    // The mark goes in front of a name that is already short, so the name keeps all its letters
    // and is never mistaken for a path.
    std::string name = kExtractedMark + ShortFileName(dos, taken.name);
    document.ReplaceFont(*taken.candidate, taken.height, {std::move(name), true});
    // Glyphs carried in the internal buffer keep no rows that the new height would hide.
    document.ClipBufferRows(taken.height);
}

}  // namespace

void ExtractFont(tk::Program& program, dos::Dos& dos, FontDocument& document, FontFiles& files) {
    const std::string source = ChooseSourceFile(program, dos);
    if (source.empty()) {
        return;
    }
    std::unique_ptr<AppDialog> dialog = MakeExtractionDialog(program.GetMachine(), dos);
    tk::DataRecord record(
        ExtractRecord{source, nullptr, static_cast<std::uint16_t>(document.Height()), 0});
    // Bank 0 holds the candidate while the dialog is open, so the panels that draw from it show
    // placeholders.
    document.SetGlyphsHidden(true);
    if (RunDialog(program, dialog, &record, true) == CmdOk && files.QuerySave()) {
        TakeCandidate(dos, document, *record.Field<ExtractRecord>(0));
    }
    dialog.reset();
    document.SetGlyphsHidden(false);
}

}  // namespace korvelin
