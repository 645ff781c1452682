/*
 * Moves the sample text between the panel and raw files. Loading and saving both ask for a name
 * first and stop quietly when none comes back. A load fills a whole buffer before the panel is
 * touched, and a save passes two confirmations before the file is replaced.
 */
#include "panels/sample_files.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "dialogs/file_chooser.h"
#include "dialogs/file_messages.h"
#include "dialogs/run_dialog.h"
#include "model/file_names.h"
#include "panels/sample_text_view.h"
#include "platform/pc/cp866.h"
#include "platform/toolkit/data_record.h"
#include "ui/commands.h"

namespace korvelin {

namespace {

using namespace cp866::literals;

constexpr std::string_view kWildcard = "*.SMP";
constexpr std::string_view kLoadTitle = "Загpузка пpобного текста"_866;
constexpr std::string_view kSaveTitle = "Сохpанение пpобного текста"_866;

// The file chosen in the dialog; empty when none was.
std::string AskSampleName(tk::Program& program, dos::Dos& dos, std::string_view title) {
    // The dialog's data is this one string field: empty at the start, and read back only after
    // CmdOk.
    tk::DataRecord record{std::string()};
    auto chooser = std::make_unique<FileChooser>(program, dos, std::string(kWildcard),
                                                 std::string(title), HcFileDialog);
    if (RunDialogCentred(program, std::move(chooser), &record) != CmdOk) {
        return {};
    }
    return *record.Field<std::string>(0);
}

// Reads until the buffer is full or the file ends; the count of bytes read, or nothing when a
// read failed.
std::optional<std::size_t> ReadUpTo(dos::Dos& dos, dos::Handle handle,
                                    std::span<std::uint8_t> buffer) {
    std::size_t filled = 0;
    // One read may bring fewer bytes than asked for, so each pass asks for the rest: after 200 of
    // 336 bytes, the next asks for 136.
    while (filled < buffer.size()) {
        const dos::Result<std::size_t> read = dos.Read(handle, buffer.subspan(filled));
        if (!read) {
            return std::nullopt;
        }
        // The end of the file; without the break a short file would keep the loop running.
        if (*read == 0) {
            break;
        }
        filled += *read;
    }
    return filled;
}

}  // namespace

std::optional<SampleText> ReadSampleText(dos::Dos& dos, std::string_view name) {
    return ReadSampleFile(dos, name).text;
}

SampleRead ReadSampleFile(dos::Dos& dos, std::string_view name) {
    const dos::Result<dos::Handle> handle = dos.LongOpen(name, dos::OpenMode::Read);
    // A file that does not open gives the same result as one that is too short: no text, and no
    // read failure.
    if (!handle) {
        return {};
    }
    SampleText text{};
    const std::optional<std::size_t> read = ReadUpTo(dos, *handle, text);
    (void)dos.Close(*handle);
    // Tested only after the close, so that a failed read does not leave the handle open.
    if (!read) {
        return {std::nullopt, true};
    }
    if (*read != text.size()) {
        return {};
    }
    return {text, false};
}

void LoadSampleFile(tk::Program& program, dos::Dos& dos, SampleTextView& panel) {
    const std::string name = AskSampleName(program, dos, kLoadTitle);
    if (name.empty()) {
        return;
    }
    // A missing file is sorted out here, since ReadSampleFile could not tell it from a short one.
    if (!FileExists(dos, name)) {
        ReportFileNotFound(program, name);
        return;
    }
    const SampleRead read = ReadSampleFile(dos, name);
    // Comes before the test of the text, which is absent after a read failure too.
    if (read.readFailed) {
        ReportReadError(program, ShortFileName(dos, name));
        return;
    }
    if (!read.text) {
        ReportWrongFormat(program, ShortFileName(dos, name));
        return;
    }
    panel.SetText(*read.text);
}

void SaveSampleFile(tk::Program& program, dos::Dos& dos, const SampleTextView& panel) {
    const std::string name = AskSampleName(program, dos, kSaveTitle);
    if (name.empty()) {
        return;
    }
    // Taken before the overwrite question, because the second check compares against the file as
    // it stood then.
    const std::optional<dos::FileIdentity> seen = SeeFile(dos, name);
    if (!ConfirmOverwrite(program, dos, name) || !ConfirmUnchangedSince(program, dos, name, seen)) {
        return;
    }
    if (!dos.LongReplaceFile(name, panel.Text()).Ok()) {
        ReportNotWritten(program, name);
    }
}

}  // namespace korvelin
