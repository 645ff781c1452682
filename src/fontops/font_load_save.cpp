#include "fontops/font_load_save.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "dialogs/file_chooser.h"
#include "dialogs/file_messages.h"
#include "dialogs/message_box.h"
#include "dialogs/run_dialog.h"
#include "document/font_document.h"
#include "fontops/busy_notice.h"
#include "model/console_font_file.h"
#include "model/file_names.h"
#include "model/font_format.h"
#include "model/glyph_transforms.h"
#include "platform/pc/cp866.h"
#include "platform/toolkit/data_record.h"
#include "ui/commands.h"

namespace korvelin {

using namespace cp866::literals;

namespace {

constexpr std::string_view kLoadTitle = "Загpузка фонта"_866;
constexpr std::string_view kSaveTitle = "Сохpанение фонта"_866;
constexpr std::string_view kLoadingFrom = "Загpузка фонта из "_866;
constexpr std::string_view kSavingTo = "Сохpанение фонта в "_866;

// The save dialog offers the font's own format. Only PSF is offered in gzip: a new name ending in
// ".gz" is saved as PSF in gzip.
std::string SaveWildcardFor(FontFileFormat format) {
    switch (format.kind) {
        case FontFormat::Psf1:
        case FontFormat::Psf2:
            return format.gzipped ? "*.psf.gz" : "*.psf";
        case FontFormat::PngSheet:
            return "*.png";
        case FontFormat::Bdf:
            return "*.bdf";
        case FontFormat::Raw:
            break;
    }
    return "*.FNT";
}

// The font in the file, when it is still one the program takes and every byte of it could be
// read. The busy notice stands while it is read.
FontResult<FontFileContents> ReadWholeFont(tk::Program& program, dos::Dos& dos,
                                           const std::string& name) {
    const BusyNotice notice(program, std::string(kLoadingFrom) + ShortFileName(dos, name));
    return LoadFontFile(dos, name);
}

// The document of a font just read from `name`, which was `seen` before the read: unmodified, in
// the file's own format.
DocumentState LoadedDocument(const std::string& name, FontFileContents& font,
                             const std::optional<dos::FileIdentity>& seen) {
    return {name, false, font.format, std::move(font.consoleExtras), seen};
}

}  // namespace

FontFiles::FontFiles(tk::Program& program, dos::Dos& dos, FontDocument& document)
    : program_(program), dos_(dos), document_(document), loadMask_(FontFileWildcards()) {}

// A file that cannot be opened is missing; one that can either failed to be read whole (the
// load's error is a file error) or is no font of a valid size.
void FontFiles::ReportRefusedFont(const std::string& name, const FontError& error,
                                  const std::string& notFoundName, const std::string& shownName) {
    if (!FileExists(dos_, name)) {
        ReportFileNotFound(program_, notFoundName);
    } else if (error.kind == FontErrorKind::FileError) {
        ReportReadError(program_, shownName);
    } else {
        ReportWrongFormat(program_, shownName);
    }
}

// The file chosen in the load dialog, which remembers its wildcard; empty when none was.
std::string FontFiles::AskLoadName() {
    auto chooser = std::make_unique<FileChooser>(program_, dos_, loadMask_, std::string(kLoadTitle),
                                                 HcFileDialog);
    tk::DataRecord record{std::string()};
    const std::uint16_t answer = RunDialog(program_, chooser, &record, true);
    loadMask_ = chooser->Wildcard();
    if (answer != CmdOk) {
        return {};
    }
    return *record.Field<std::string>(0);
}

std::string FontFiles::AskSaveName() {
    tk::DataRecord record{std::string()};
    auto chooser =
        std::make_unique<FileChooser>(program_, dos_, SaveWildcardFor(document_.State().fileFormat),
                                      std::string(kSaveTitle), HcFileDialog);
    if (RunDialogCentred(program_, std::move(chooser), &record) != CmdOk) {
        return {};
    }
    return *record.Field<std::string>(0);
}

// Writes the working font to `name`. An existing file other than `ownFile` is overwritten only
// when the user agrees, and so is one that another program has changed since it was read, saved
// or agreed to. The name and the cleared mark are taken only once the file is in place.
bool FontFiles::WriteFontTo(const std::string& name, const std::string& ownFile) {
    if (name.empty()) {
        return false;
    }
    DocumentState saved = document_.State();
    const std::optional<dos::FileIdentity> seen =
        name == ownFile ? saved.fileSeen : SeeFile(dos_, name);
    if (name != ownFile && !ConfirmOverwrite(program_, dos_, name)) {
        return false;
    }
    if (!ConfirmUnchangedSince(program_, dos_, name, seen)) {
        return false;
    }
    // The font's own file keeps its format; a new name chooses one.
    const FontFileContents contents{document_.Font(), document_.Height(),
                                    name == saved.fontFileName
                                        ? saved.fileFormat
                                        : SaveFormatForName(name, saved.consoleExtras),
                                    saved.consoleExtras};
    bool written = false;
    {
        const BusyNotice notice(program_, std::string(kSavingTo) + ShortFileName(dos_, name));
        written = SaveFontFile(dos_, name, contents).Ok();
    }
    if (!written) {
        ReportNotWritten(program_, name);
        return false;
    }
    saved.fontFileName = name;
    saved.fontModified = false;
    saved.fileSeen = SeeFile(dos_, name);
    saved.fileFormat = contents.format;
    if (saved.consoleExtras && saved.consoleExtras->upperGlyphs &&
        contents.format.kind != FontFormat::Raw) {
        // The file now holds the upper glyphs at the font's height, and so does the document.
        ResizeGlyphs(*saved.consoleExtras->upperGlyphs, 0, contents.height);
    }
    document_.SetState(std::move(saved));
    return true;
}

void FontFiles::LoadStartupFont(const std::string& file, const std::string& fileAsTyped) {
    if (file.empty()) {
        return;
    }
    const std::optional<dos::FileIdentity> seen = SeeFile(dos_, file);
    FontResult<FontFileContents> font = ReadWholeFont(program_, dos_, file);
    if (!font) {
        // The file vanished, or changed its size, between the command line's tests and the load.
        // The message names it as the user typed it.
        ReportRefusedFont(file, font.Error(), fileAsTyped, fileAsTyped);
        return;
    }
    document_.ReplaceFont(font->image, font->height, LoadedDocument(file, *font, seen));
}

void FontFiles::LoadFont() {
    const std::string name = AskLoadName();
    if (name.empty()) {
        return;
    }
    // A file that could not be loaded is refused before the working font is offered for saving.
    if (!CanLoadFontFile(dos_, name)) {
        // The test only looks; the load itself tells a read error from a wrong format.
        const FontResult<FontFileContents> font = LoadFontFile(dos_, name);
        ReportRefusedFont(name, font ? FontError{} : font.Error(), name, ShortFileName(dos_, name));
        return;
    }
    if (!QuerySave()) {
        return;
    }
    const std::optional<dos::FileIdentity> seen = SeeFile(dos_, name);
    FontResult<FontFileContents> font = ReadWholeFont(program_, dos_, name);
    if (!font) {
        ReportRefusedFont(name, font.Error(), name, ShortFileName(dos_, name));
        return;
    }
    document_.ReplaceFont(font->image, font->height, LoadedDocument(name, *font, seen));
}

bool FontFiles::SaveFont() {
    if (!document_.State().HasOwnFile()) {
        return WriteFontTo(AskSaveName(), std::string());
    }
    const std::string ownFile = document_.FontFileName();
    return WriteFontTo(ownFile, ownFile);
}

void FontFiles::SaveFontAs() {
    (void)WriteFontTo(AskSaveName(), std::string());
}

bool FontFiles::QuerySave() {
    if (!document_.FontModified()) {
        return true;
    }
    const std::uint16_t answer =
        MessageBox(program_, "Текущий фонт возможно был\rизменен. Сохpанять ?"_866,
                   mbMessage | mbYes | mbNo | mbCancel);
    if (answer == CmdYes) {
        return SaveFont();
    }
    return answer != CmdCancel;
}

}  // namespace korvelin
