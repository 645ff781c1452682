#include "fontops/font_load_save.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/application_views.h"
#include "app/command_line.h"
#include "app/commands.h"
#include "dialogs/file_chooser.h"
#include "dialogs/run_dialog.h"
#include "fontops/file_messages.h"
#include "fontops/font_workspace.h"
#include "model/console_font_file.h"
#include "model/file_names.h"
#include "model/font_format.h"
#include "model/glyph_transforms.h"
#include "panels/glyph_editor_view.h"
#include "platform/pc/cp866.h"
#include "platform/toolkit/data_record.h"

namespace korvelin {

using namespace cp866::literals;

namespace {

constexpr std::string_view kLoadTitle = "Загpузка фонта"_866;
constexpr std::string_view kSaveTitle = "Сохpанение фонта"_866;
constexpr std::string_view kLoadingFrom = "Загpузка фонта из "_866;
constexpr std::string_view kSavingTo = "Сохpанение фонта в "_866;

// FontFileName of an extracted font starts with this mark; such a font has no file of its own.
constexpr char kExtractedMark = '+';

// The wildcard the load dialog opens with: the one it ended with last time, so that a wildcard
// the user typed there is offered again. At first it lists every file the editor reads.
std::string LoadMask = FontFileWildcards();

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
FontResult<FontFileContents> ReadWholeFont(FontWorkspace& workspace, dos::Dos& dos,
                                           const std::string& name) {
    workspace.ShowBusy(std::string(kLoadingFrom) + ShortFileName(dos, name));
    FontResult<FontFileContents> font = LoadFontFile(dos, name);
    workspace.HideBusy();
    return font;
}

// The document of a font just read from `name`, which was `seen` before the read: unmodified, in
// the file's own format.
DocumentState LoadedDocument(const std::string& name, FontFileContents& font,
                             const std::optional<dos::FileIdentity>& seen) {
    return {name, false, font.format, std::move(font.consoleExtras), seen};
}

// A file that cannot be opened is missing; one that can either failed to be read whole (the
// load's error is a file error) or is no font of a valid size.
void ReportRefusedFont(dos::Dos& dos, const std::string& name, const FontError& error,
                       std::string_view notFoundName, std::string_view shownName) {
    if (!FileExists(dos, name)) {
        ReportFileNotFound(notFoundName);
    } else if (error.kind == FontErrorKind::FileError) {
        ReportReadError(shownName);
    } else {
        ReportWrongFormat(shownName);
    }
}

// The file chosen in the load dialog, which remembers its wildcard; empty when none was.
std::string AskLoadName() {
    auto chooser = std::make_unique<FileChooser>(LoadMask, std::string(kLoadTitle), HcFileDialog);
    tk::DataRecord record{std::string()};
    const std::uint16_t answer = RunDialog(chooser, &record, true);
    LoadMask = chooser->Wildcard();
    if (answer != CmdOk) {
        return {};
    }
    return *record.Field<std::string>(0);
}

// Writes the working font to `name`. An existing file other than `ownFile` is overwritten only
// when the user agrees, and so is one that another program has changed since it was read, saved
// or agreed to. The name and the cleared mark are taken only once the file is in place.
bool WriteFontTo(FontWorkspace& workspace, const std::string& name, const std::string& ownFile) {
    if (name.empty()) {
        return false;
    }
    dos::Dos& dos = *Views().dos;
    DocumentState saved = workspace.Document();
    const std::optional<dos::FileIdentity> seen =
        name == ownFile ? saved.fileSeen : SeeFile(dos, name);
    if (name != ownFile && !ConfirmOverwrite(dos, name)) {
        return false;
    }
    if (!ConfirmUnchangedSince(dos, name, seen)) {
        return false;
    }
    // The font's own file keeps its format; a new name chooses one.
    const FontFileContents contents{workspace.Font(), Views().editor->Height(),
                                    name == saved.fontFileName
                                        ? saved.fileFormat
                                        : SaveFormatForName(name, saved.consoleExtras),
                                    saved.consoleExtras};
    workspace.ShowBusy(std::string(kSavingTo) + ShortFileName(dos, name));
    const bool written = SaveFontFile(dos, name, contents).Ok();
    workspace.HideBusy();
    if (!written) {
        ReportNotWritten(name);
        return false;
    }
    saved.fontFileName = name;
    saved.fontModified = false;
    saved.fileSeen = SeeFile(dos, name);
    saved.fileFormat = contents.format;
    if (saved.consoleExtras && saved.consoleExtras->upperGlyphs &&
        contents.format.kind != FontFormat::Raw) {
        // The file now holds the upper glyphs at the font's height, and so does the document.
        ResizeGlyphs(*saved.consoleExtras->upperGlyphs, 0, contents.height);
    }
    workspace.SetDocument(std::move(saved));
    return true;
}

}  // namespace

void LoadStartupFont(FontWorkspace& workspace) {
    if (CommandLineFile.empty()) {
        return;
    }
    dos::Dos& dos = *Views().dos;
    const std::optional<dos::FileIdentity> seen = SeeFile(dos, CommandLineFile);
    FontResult<FontFileContents> font = ReadWholeFont(workspace, dos, CommandLineFile);
    if (!font) {
        // The file vanished, or changed its size, between the command line's tests and the load.
        // The message names it as the user typed it.
        ReportRefusedFont(dos, CommandLineFile, font.Error(), CommandLineFileAsTyped,
                          CommandLineFileAsTyped);
        return;
    }
    workspace.ReplaceFont(font->image, font->height, LoadedDocument(CommandLineFile, *font, seen));
}

void LoadFont(FontWorkspace& workspace) {
    const std::string name = AskLoadName();
    if (name.empty()) {
        return;
    }
    dos::Dos& dos = *Views().dos;
    // A file that could not be loaded is refused before the working font is offered for saving.
    if (!CanLoadFontFile(dos, name)) {
        // The test only looks; the load itself tells a read error from a wrong format.
        const FontResult<FontFileContents> font = LoadFontFile(dos, name);
        ReportRefusedFont(dos, name, font ? FontError{} : font.Error(), name,
                          ShortFileName(dos, name));
        return;
    }
    if (!workspace.QuerySave()) {
        return;
    }
    const std::optional<dos::FileIdentity> seen = SeeFile(dos, name);
    FontResult<FontFileContents> font = ReadWholeFont(workspace, dos, name);
    if (!font) {
        ReportRefusedFont(dos, name, font.Error(), name, ShortFileName(dos, name));
        return;
    }
    workspace.ReplaceFont(font->image, font->height, LoadedDocument(name, *font, seen));
}

bool SaveFont(FontWorkspace& workspace) {
    const std::string ownFile = workspace.FontFileName();
    if (ownFile.empty() || ownFile.front() == kExtractedMark) {
        return WriteFontTo(workspace, AskSaveName(workspace.Document().fileFormat), std::string());
    }
    return WriteFontTo(workspace, ownFile, ownFile);
}

void SaveFontAs(FontWorkspace& workspace) {
    (void)WriteFontTo(workspace, AskSaveName(workspace.Document().fileFormat), std::string());
}

std::string AskSaveName(FontFileFormat format) {
    tk::DataRecord record{std::string()};
    auto chooser = std::make_unique<FileChooser>(SaveWildcardFor(format), std::string(kSaveTitle),
                                                 HcFileDialog);
    if (RunDialogCentred(std::move(chooser), &record) != CmdOk) {
        return {};
    }
    return *record.Field<std::string>(0);
}

}  // namespace korvelin
