#include "fontops/export_source.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/application_views.h"
#include "app/commands.h"
#include "dialogs/file_chooser.h"
#include "dialogs/run_dialog.h"
#include "fontops/export_dialog.h"
#include "fontops/file_messages.h"
#include "fontops/font_workspace.h"
#include "fontops/source_file.h"
#include "panels/glyph_editor_view.h"
#include "panels/sample_text_view.h"
#include "platform/pc/cp866.h"
#include "platform/toolkit/data_record.h"

namespace korvelin {

namespace {

using namespace cp866::literals;

constexpr std::string_view kFontTitle = "Конвеpтоp/Фонт"_866;
constexpr std::string_view kSampleTitle = "Конвеpтоp/Пpоба"_866;
constexpr std::string_view kFileTitle = "Создание INC-Файла ("_866;
constexpr std::string_view kBusyText = "Генеpация INC-файла..."_866;

// Indexed by the syntax code.
constexpr std::array<std::string_view, 3> kSyntaxNames = {"Assembler", "Pascal", "C"};

struct ExportChoice {
    SourceSyntax syntax = SourceSyntax::Assembler;
    std::uint16_t extent = kExportEverything;
};

// Syntax and extent from the export dialog; nothing when it was not confirmed.
std::optional<ExportChoice> AskExportChoice(ExportKind kind) {
    tk::DataRecord record(std::uint16_t{0}, std::uint16_t{0});
    const std::string_view title = kind == ExportKind::Font ? kFontTitle : kSampleTitle;
    if (RunDialogCentred(MakeExportDialog(std::string(title)), &record) != CmdOk) {
        return std::nullopt;
    }
    return ExportChoice{static_cast<SourceSyntax>(*record.Field<std::uint16_t>(0)),
                        *record.Field<std::uint16_t>(1)};
}

// The file chosen in the file dialog, whose title names the syntax; empty when none was.
std::string AskFileName(SourceSyntax syntax) {
    const std::string title =
        std::string(kFileTitle) + std::string(kSyntaxNames[static_cast<std::size_t>(syntax)]) + ")";
    tk::DataRecord record{std::string()};
    if (RunDialogCentred(std::make_unique<FileChooser>("*.*", title, HcFileDialog), &record) !=
        CmdOk) {
        return {};
    }
    return *record.Field<std::string>(0);
}

// The table's block, as the glyph editor mirrors it, or every code.
bool WriteFont(dos::Dos& dos, const std::string& name, const FontWorkspace& workspace,
               const ExportChoice& choice) {
    const GlyphEditorView& editor = *Views().editor;
    const bool block = choice.extent == kExportBlock;
    const int first = block ? editor.First() : 0;
    const int count = block ? editor.Last() - editor.First() + 1 : kGlyphCount;
    return WriteFontSource(dos, name, workspace.Font(), choice.syntax, editor.Height(), first,
                           count);
}

// The sample's block, or the whole text.
bool WriteSample(dos::Dos& dos, const std::string& name, const ExportChoice& choice) {
    const SampleTextView& sample = *Views().sample;
    const SampleBlock& block = sample.Block();
    const SampleRange range =
        choice.extent == kExportBlock
            ? SampleRange{block.Top(), block.Left(), block.Bottom(), block.Right()}
            : SampleRange{0, 0, kSampleRows - 1, kSampleColumns - 1};
    return WriteSampleSource(dos, name, sample.Text(), kSampleColumns, choice.syntax, range);
}

}  // namespace

void ExportSource(FontWorkspace& workspace, ExportKind kind) {
    const std::optional<ExportChoice> choice = AskExportChoice(kind);
    if (!choice) {
        return;
    }
    const std::string name = AskFileName(choice->syntax);
    dos::Dos& dos = *Views().dos;
    if (name.empty()) {
        return;
    }
    const std::optional<dos::FileIdentity> seen = SeeFile(dos, name);
    if (!ConfirmOverwrite(dos, name) || !ConfirmUnchangedSince(dos, name, seen)) {
        return;
    }
    workspace.ShowBusy(kBusyText);
    const bool written = kind == ExportKind::Font ? WriteFont(dos, name, workspace, *choice)
                                                  : WriteSample(dos, name, *choice);
    workspace.HideBusy();
    if (!written) {
        ReportNotWritten(name);
    }
}

}  // namespace korvelin
