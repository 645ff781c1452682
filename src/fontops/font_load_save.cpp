#include "fontops/font_load_save.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dialogs/file_chooser.h"
#include "dialogs/file_messages.h"
#include "dialogs/message_box.h"
#include "dialogs/run_dialog.h"
#include "document/font_document.h"
#include "fontops/busy_notice.h"
#include "fontops/code_page_font_dialog.h"
#include "fontops/unicode_table_messages.h"
#include "model/console_font_file.h"
#include "model/file_names.h"
#include "model/font_format.h"
#include "platform/pc/cp866.h"
#include "platform/toolkit/data_record.h"
#include "platform/toolkit/list_box.h"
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
        case FontFormat::CodePage:
            return "*.CPI";
        case FontFormat::Raw:
            break;
    }
    return "*.FNT";
}

// The font in the file, when it is still one the program takes and every byte of it could be
// read. The busy notice stands while it is read.
FontResult<FontFileContents> ReadWholeFont(tk::Program& program, dos::Dos& dos,
                                           const std::string& name,
                                           std::optional<std::size_t> codePageFont) {
    const BusyNotice notice(program, std::string(kLoadingFrom) + ShortFileName(dos, name));
    return LoadFontFile(dos, name, codePageFont);
}

// The document of a font just read from `name`, which was `seen` before the read: unmodified, in
// the file's own format.
DocumentState LoadedDocument(const std::string& name, FontFileContents& font,
                             const std::optional<dos::FileIdentity>& seen) {
    return {name, false, font.format, std::move(font.consoleExtras), seen};
}

// The font's own file keeps its format, but a PSF font takes the PSF version of its extras, which
// an edited Unicode table moves to PSF2 for a code point above U+FFFD.
FontFileFormat OwnFileFormat(const DocumentState& document) {
    FontFileFormat format = document.fileFormat;
    const bool psf = format.kind == FontFormat::Psf1 || format.kind == FontFormat::Psf2;
    if (psf && document.consoleExtras) {
        format.kind = PsfFormat(document.consoleExtras->version);
    }
    return format;
}

// Whether the font has a Unicode table that a raw file, the glyphs alone, leaves out.
bool LeavesTableOut(const FontFileContents& contents) {
    return contents.format.kind == FontFormat::Raw && contents.consoleExtras &&
           contents.consoleExtras->AnnouncesUnicodeTable();
}

// Whether the font no longer fits its place in its code-page file: the height is not the
// place's. A font from any other file has no place to leave.
bool LeavesItsPlace(const DocumentState& document, CharHeight height) {
    return document.fileFormat.kind == FontFormat::CodePage && document.consoleExtras &&
           document.consoleExtras->codePagePlace &&
           document.consoleExtras->codePagePlace->height != height;
}

// Where the font stands in the code-page file just written to `name`: its old place when it went
// back there, else the one font of the file written.
std::optional<CodePageFont> PlaceAfterSave(dos::Dos& dos, const std::string& name,
                                           const FontFileContents& contents) {
    const std::optional<CodePageFont>& place = contents.consoleExtras->codePagePlace;
    if (place && place->height == contents.height) {
        return place;
    }
    const FontResult<CodePageFile> written = ReadCodePageFonts(dos, name);
    if (written && written->fonts.size() == 1) {
        return written->fonts.front();
    }
    return std::nullopt;
}

}  // namespace

// Which font of a file to load: of a code-page file of several fonts, the one chosen in the
// dialog, or none when it was left with Esc; of any other file, the one it holds.
FontFiles::FontPick FontFiles::PickFont(const std::optional<CodePageFile>& fonts) {
    if (!fonts) {
        return {};
    }
    if (fonts->fonts.size() == 1) {
        return {false, 0};
    }
    std::vector<std::string> labels;
    for (const CodePageFont& font : fonts->fonts) {
        labels.push_back(CodePageFontLabel(font));
    }
    auto dialog = MakeCodePageFontDialog(labels);
    tk::DataRecord record{tk::ListBoxData{}};
    if (RunDialog(program_, dialog, &record, true) != CmdOk) {
        return {true, std::nullopt};
    }
    return {false, static_cast<std::size_t>(record.Field<tk::ListBoxData>(0)->focused)};
}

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
    } else if (error.kind == FontErrorKind::Compressed) {
        ReportCompressedCodePageFile(program_, shownName);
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
    // The font's own file keeps its format and the font's place in it; a new name chooses a
    // format, and a code-page file of its own.
    const bool ownName = name == saved.fontFileName;
    FontFileContents contents{
        document_.LowerGlyphs(), document_.Height(),
        ownName ? OwnFileFormat(saved) : SaveFormatForName(name, saved.consoleExtras),
        saved.consoleExtras};
    if (!ownName && contents.consoleExtras) {
        contents.consoleExtras->codePagePlace.reset();
    }
    if (document_.HasUpperHalf()) {
        // The document holds glyphs 256..511 itself; the file takes them with the extras.
        if (!contents.consoleExtras) {
            contents.consoleExtras.emplace();
        }
        contents.consoleExtras->upperGlyphs = document_.UpperGlyphs();
    }
    bool written = false;
    {
        const BusyNotice notice(program_, std::string(kSavingTo) + ShortFileName(dos_, name));
        written = SaveFontFile(dos_, name, contents).Ok();
    }
    if (!written) {
        ReportNotWritten(program_, name);
        return false;
    }
    if (LeavesTableOut(contents)) {
        ReportUnicodeTableLeftOut(program_, ShortFileName(dos_, name));
    }
    saved.fontFileName = name;
    saved.fontModified = false;
    saved.fileSeen = SeeFile(dos_, name);
    saved.fileFormat = contents.format;
    if (contents.format.kind == FontFormat::CodePage) {
        if (!contents.consoleExtras) {
            contents.consoleExtras.emplace();
        }
        saved.consoleExtras = contents.consoleExtras;
        saved.consoleExtras->upperGlyphs.reset();
        saved.consoleExtras->codePagePlace = PlaceAfterSave(dos_, name, contents);
    }
    document_.SetState(std::move(saved));
    return true;
}

void FontFiles::LoadStartupFont(const std::string& file, const std::string& fileAsTyped) {
    if (file.empty()) {
        return;
    }
    const std::optional<dos::FileIdentity> seen = SeeFile(dos_, file);
    FontResult<FontFileContents> font = ReadWholeFont(program_, dos_, file, std::nullopt);
    if (font && font->format.kind == FontFormat::CodePage) {
        // A code-page file is looked into again only once it is known to be one, so that any
        // other file is opened as often as it always was.
        const FontResult<CodePageFile> fonts = ReadCodePageFonts(dos_, file);
        const FontPick pick = PickFont(fonts ? std::optional(*fonts) : std::nullopt);
        if (pick.cancelled) {
            return;
        }
        if (pick.codePageFont &&
            fonts->fonts[*pick.codePageFont] != font->consoleExtras->codePagePlace) {
            font = ReadWholeFont(program_, dos_, file, pick.codePageFont);
        }
    }
    if (!font) {
        // The file vanished, or changed its size, between the command line's tests and the load.
        // The message names it as the user typed it.
        ReportRefusedFont(file, font.Error(), fileAsTyped, fileAsTyped);
        return;
    }
    TakeLoadedFont(file, *font, seen);
}

void FontFiles::LoadFont() {
    const std::string name = AskLoadName();
    if (name.empty()) {
        return;
    }
    // A file that could not be loaded is refused before the working font is offered for saving.
    const FontFileLook look = LookAtFontFile(dos_, name);
    if (!look.loadable) {
        // The test only looks; the load itself tells a read error from a wrong format.
        const FontResult<FontFileContents> font = LoadFontFile(dos_, name);
        ReportRefusedFont(name, font ? FontError{} : font.Error(), name, ShortFileName(dos_, name));
        return;
    }
    const FontPick pick = PickFont(look.codePageFonts);
    if (pick.cancelled || !QuerySave()) {
        return;
    }
    const std::optional<dos::FileIdentity> seen = SeeFile(dos_, name);
    FontResult<FontFileContents> font = ReadWholeFont(program_, dos_, name, pick.codePageFont);
    if (!font) {
        ReportRefusedFont(name, font.Error(), name, ShortFileName(dos_, name));
        return;
    }
    TakeLoadedFont(name, *font, seen);
}

// The font read from `name` becomes the document; a damaged Unicode table is reported.
void FontFiles::TakeLoadedFont(const std::string& name, FontFileContents& font,
                               const std::optional<dos::FileIdentity>& seen) {
    document_.ReplaceFont(font.image, font.height, LoadedDocument(name, font, seen));
    if (const std::optional<UnicodeTableReading>& table = document_.CharacterTable()) {
        ReportDamagedUnicodeTable(program_, *table);
    }
}

bool FontFiles::SaveFont() {
    if (!document_.State().HasOwnFile() || LeavesItsPlace(document_.State(), document_.Height())) {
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
