/*
 * Runs a source-text export from the first question to the written file. Two dialogs in turn yield
 * the syntax with the extent and then the file name, and leaving either one ends the export before
 * anything is written. The choice then selects between the font writer and the sample writer,
 * which turn the extent into a range and pass it on to the routines that produce the text.
 * Document and sample are only read.
 */
#include "fontops/export_source.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dialogs/file_chooser.h"
#include "dialogs/file_messages.h"
#include "dialogs/run_dialog.h"
#include "document/font_document.h"
#include "fontops/busy_notice.h"
#include "fontops/export_dialog.h"
#include "fontops/source_file.h"
#include "panels/sample_text_view.h"
#include "platform/pc/cp866.h"
#include "platform/toolkit/data_record.h"
#include "ui/commands.h"

namespace korvelin {

namespace {

using namespace cp866::literals;

constexpr std::string_view kFontTitle = "Конвеpтоp/Фонт"_866;
constexpr std::string_view kSampleTitle = "Конвеpтоp/Пpоба"_866;
constexpr std::string_view kFileTitle = "Создание INC-Файла ("_866;
constexpr std::string_view kBusyText = "Генеpация INC-файла..."_866;

// Indexed by the syntax code.
constexpr std::array<std::string_view, 3> kSyntaxNames = {"Assembler", "Pascal", "C"};

// The extent stays the raw word of the dialog: kExportBlock means the block, and the writers take
// every other value as everything.
struct ExportChoice {
    SourceSyntax syntax = SourceSyntax::Assembler;
    std::uint16_t extent = kExportEverything;
};

// Syntax and extent from the export dialog; nothing when it was not confirmed.
std::optional<ExportChoice> AskExportChoice(tk::Program& program, ExportKind kind) {
    // The words are typed explicitly because they are read back as std::uint16_t, while a plain 0
    // would be an int.
    tk::DataRecord record(std::uint16_t{0}, std::uint16_t{0});
    const std::string_view title = kind == ExportKind::Font ? kFontTitle : kSampleTitle;
    if (RunDialogCentred(program, MakeExportDialog(std::string(title)), &record) != CmdOk) {
        return std::nullopt;
    }
    // The button's position becomes the enum value unchecked, so the buttons, SourceSyntax and
    // kSyntaxNames must keep one order. Choosing "Pascal" and the second extent gives the words 1
    // and 1.
    return ExportChoice{static_cast<SourceSyntax>(*record.Field<std::uint16_t>(0)),
                        *record.Field<std::uint16_t>(1)};
}

// The file chosen in the file dialog, whose title names the syntax; empty when none was.
std::string AskFileName(tk::Program& program, dos::Dos& dos, SourceSyntax syntax) {
    const std::string title =
        std::string(kFileTitle) + std::string(kSyntaxNames[static_cast<std::size_t>(syntax)]) + ")";
    // Braces are needed here: with parentheses the line would declare a function instead of a
    // record.
    tk::DataRecord record{std::string()};
    if (RunDialogCentred(program,
                         std::make_unique<FileChooser>(program, dos, "*.*", title, HcFileDialog),
                         &record) != CmdOk) {
        return {};
    }
    return *record.Field<std::string>(0);
}

// The table's block, or every code of the half shown, named by their full codes.
bool WriteFont(dos::Dos& dos, const std::string& name, const FontDocument& document,
               const ExportChoice& choice) {
    const bool block = choice.extent == kExportBlock;
    const int first = block ? document.First() : 0;
    // Both ends of the block belong to it, hence the 1: a block from 65 to 90 gives 26 glyphs. The
    // first glyph counts from the start of the half shown, whose base is passed separately.
    const int count = block ? document.Last() - document.First() + 1 : kGlyphCount;
    return WriteFontSource(dos, name, document.Font(), choice.syntax, document.Height(), first,
                           count, document.ShownHalfBase());
}

// The sample's block, or the whole text.
bool WriteSample(dos::Dos& dos, const std::string& name, const SampleTextView& sample,
                 const ExportChoice& choice) {
    const SampleBlock& block = sample.Block();
    // The order is top, left, bottom, right with the last row and column included, which is why
    // the whole text ends at the sizes less 1.
    const SampleRange range =
        choice.extent == kExportBlock
            ? SampleRange{block.Top(), block.Left(), block.Bottom(), block.Right()}
            : SampleRange{0, 0, kSampleRows - 1, kSampleColumns - 1};
    return WriteSampleSource(dos, name, sample.Text(), kSampleColumns, choice.syntax, range);
}

}  // namespace

void ExportSource(tk::Program& program, dos::Dos& dos, const FontDocument& document,
                  const SampleTextView& sample, ExportKind kind) {
    const std::optional<ExportChoice> choice = AskExportChoice(program, kind);
    if (!choice) {
        return;
    }
    const std::string name = AskFileName(program, dos, choice->syntax);
    // A cancelled dialog and a confirmed but empty name both end here.
    if (name.empty()) {
        return;
    }
    // Taken before the overwrite question, so that the second check can compare the file with its
    // state from before the user was asked. Refusing the overwrite skips that check.
    const std::optional<dos::FileIdentity> seen = SeeFile(dos, name);
    if (!ConfirmOverwrite(program, dos, name) || !ConfirmUnchangedSince(program, dos, name, seen)) {
        return;
    }
    bool written = false;
    {
        // The inner scope ends the notice before a failure is reported, and the result is declared
        // outside so that it outlives the notice.
        const BusyNotice notice(program, kBusyText);
        written = kind == ExportKind::Font ? WriteFont(dos, name, document, *choice)
                                           : WriteSample(dos, name, sample, *choice);
    }
    if (!written) {
        ReportNotWritten(program, name);
    }
}

}  // namespace korvelin
