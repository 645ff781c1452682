#include "fontops/extract_font.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/file_chooser.h"
#include "dialogs/list_choice_dialog.h"
#include "dialogs/run_dialog.h"
#include "document/font_document.h"
#include "fontops/extract_view.h"
#include "fontops/extraction_dialog.h"
#include "fontops/font_load_save.h"
#include "model/file_names.h"
#include "platform/pc/cp866.h"
#include "platform/toolkit/data_record.h"
#include "platform/toolkit/list_box.h"
#include "platform/toolkit/program.h"
#include "ui/commands.h"

namespace korvelin {

namespace {

using namespace cp866::literals;

constexpr std::string_view kWildcard = "*.*";
constexpr std::string_view kChooserTitle = "Вытяжка фонта из файла"_866;
constexpr std::string_view kTargetTitle = "Куда взять"_866;
constexpr std::string_view kLowerHalfLabel = "Символы 0-255"_866;
constexpr std::string_view kUpperHalfLabel = "Символы 256-511"_866;
constexpr std::string_view kNewFontLabel = "Новый фонт, 256 символов"_866;
constexpr int kTargetDialogWidth = 32;

// Where a taken candidate goes in a font of 512 glyphs, in the order the dialog lists them.
enum class ExtractionTarget { LowerHalf, UpperHalf, NewFont };

// The candidate "Взять это" took: the file it was cut from, its glyphs and its height.
struct TakenFont {
    std::string name;
    FontImage image;
    CharHeight height = kMaxCharHeight;
};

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

// Of a font of 512 glyphs, the half the candidate fills, or a new font of 256 glyphs in its place;
// nothing when the dialog was left with Esc. A font of 256 glyphs becomes a new font at once.
std::optional<ExtractionTarget> AskTarget(tk::Program& program, const FontDocument& document) {
    if (!document.HasUpperHalf()) {
        return ExtractionTarget::NewFont;
    }
    const std::vector<std::string> labels = {
        std::string(kLowerHalfLabel), std::string(kUpperHalfLabel), std::string(kNewFontLabel)};
    auto dialog = MakeListChoiceDialog(kTargetTitle, labels, kTargetDialogWidth, HcExtractDialog);
    // The half shown is offered first.
    tk::DataRecord record{
        tk::ListBoxData{static_cast<std::int16_t>(document.ShownHalfBase() / kGlyphCount)}};
    if (RunDialog(program, dialog, &record, true) != CmdOk) {
        return std::nullopt;
    }
    return static_cast<ExtractionTarget>(record.Field<tk::ListBoxData>(0)->focused);
}

void TakeAsNewFont(dos::Dos& dos, FontDocument& document, const TakenFont& taken) {
    // The mark goes in front of a name that is already short, so the name keeps all its letters
    // and is never mistaken for a path.
    std::string name = kExtractedMark + ShortFileName(dos, taken.name);
    document.ReplaceFont(taken.image, taken.height, {std::move(name), true});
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
    // The candidate lives in the dialog: what is taken is copied out before the dialog goes.
    std::optional<TakenFont> taken;
    if (RunDialog(program, dialog, &record, true) == CmdOk) {
        const ExtractRecord& chosen = *record.Field<ExtractRecord>(0);
        taken = TakenFont{chosen.name, *chosen.candidate, static_cast<CharHeight>(chosen.height)};
    }
    dialog.reset();
    document.SetGlyphsHidden(false);
    if (!taken) {
        return;
    }
    const std::optional<ExtractionTarget> target = AskTarget(program, document);
    if (target == ExtractionTarget::NewFont && files.QuerySave()) {
        TakeAsNewFont(dos, document, *taken);
    } else if (target == ExtractionTarget::LowerHalf || target == ExtractionTarget::UpperHalf) {
        document.FillHalf(target == ExtractionTarget::LowerHalf ? 0 : 1, taken->image,
                          taken->height);
    }
}

}  // namespace korvelin
