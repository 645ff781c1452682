/*
 * Words the file commands' boxes and shows them through MessageBox: the reports drop the answer,
 * the questions turn it into a bool. ConfirmOverwrite decides whether to ask by opening the file,
 * ConfirmUnchangedSince by comparing a fresh SeeFile result with the one its caller kept.
 */
#include "dialogs/file_messages.h"

#include <string>

#include "dialogs/message_box.h"
#include "platform/pc/cp866.h"
#include "ui/commands.h"

namespace korvelin {

namespace {

using namespace cp866::literals;

constexpr std::string_view kFile = "Файл "_866;

// `what` brings its own separator: a leading "\r" puts it on a new line, a leading blank keeps it
// beside the name.
void ReportError(tk::Program& program, std::string_view name, std::string_view what) {
    MessageBox(program, std::string(kFile) + std::string(name) + std::string(what),
               mbError | mbCancel);
}

bool CanBeOverwritten(dos::Dos& dos, std::string_view name) {
    // A missing file and a read-only one both fail to open this way, so neither leads to a
    // question. The handle is closed at once; nothing is written.
    const dos::Result<dos::Handle> handle = dos.LongOpen(name, dos::OpenMode::ReadWrite);
    if (!handle) {
        return false;
    }
    (void)dos.Close(*handle);
    return true;
}

}  // namespace

void ReportFileNotFound(tk::Program& program, std::string_view name) {
    ReportError(program, name, "\rне найден."_866);
}

void ReportWrongFormat(tk::Program& program, std::string_view shortName) {
    ReportError(program, shortName, " невеpного фоpмата."_866);
}

void ReportCompressedCodePageFile(tk::Program& program, std::string_view shortName) {
    ReportError(program, shortName, "\r- сжатый файл кодовых страниц."_866);
}

void ReportReadError(tk::Program& program, std::string_view shortName) {
    MessageBox(program, std::string("Ошибка чтения файла "_866) + std::string(shortName) + ".",
               mbError | mbCancel);
}

void ReportNotWritten(tk::Program& program, std::string_view name) {
    ReportError(program, name, "\rне записан."_866);
}

bool ConfirmOverwrite(tk::Program& program, dos::Dos& dos, std::string_view name) {
    if (!CanBeOverwritten(dos, name)) {
        return true;
    }
    // Only CmdYes permits the write; Esc answers CmdCancel and so counts as a refusal.
    return MessageBox(program,
                      std::string(kFile) + std::string(name) +
                          std::string("\rсуществует. Пеpеписать его ?"_866),
                      mbConfirmation | mbYes | mbNo) == CmdYes;
}

std::optional<dos::FileIdentity> SeeFile(const dos::Dos& dos, std::string_view name) {
    const dos::Result<dos::FileIdentity> identity = dos.Identify(name);
    if (!identity) {
        return std::nullopt;
    }
    return *identity;
}

bool ConfirmUnchangedSince(tk::Program& program, const dos::Dos& dos, std::string_view name,
                           const std::optional<dos::FileIdentity>& seen) {
    const std::optional<dos::FileIdentity> now = SeeFile(dos, name);
    // An empty `seen` differs from an existing file, so a file that appeared in the meantime is
    // asked about too.
    if (!now || now == seen) {
        return true;
    }
    return MessageBox(program,
                      std::string(kFile) + std::string(name) +
                          std::string("\rизменён другой программой.\rПеpеписать его ?"_866),
                      mbConfirmation | mbYes | mbNo) == CmdYes;
}

}  // namespace korvelin
