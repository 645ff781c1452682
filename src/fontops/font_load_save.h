// Moving the working font between the document and font files of every format, one font of a
// code-page file at a time.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "model/code_page_file.h"
#include "model/console_font_file.h"
#include "model/font_error.h"

namespace dos {
class Dos;
}
namespace tk {
class Program;
}

namespace korvelin {

class FontDocument;

// The font files of one document: its dialogs stand in `program`'s desktop, its files go through
// `dos`. It remembers the wildcard the load dialog ended with, so that a wildcard the user typed
// there is offered again.
class FontFiles {
  public:
    FontFiles(tk::Program& program, dos::Dos& dos, FontDocument& document);

    // Opens the editor on the font named on the command line (`file`, with `fileAsTyped` as the
    // user typed it). The file is taken only when it opens, still has a valid size and is read
    // whole; otherwise the adapter's font stays, without a name, and a message box says why. Of a
    // code-page file of several fonts, the one chosen in a dialog loads; Esc there loads nothing.
    void LoadStartupFont(const std::string& file, const std::string& fileAsTyped);

    // F3: a font chosen in the file dialog replaces the working one, after the save question. The
    // file is tested before the question and again after it (the save may have rewritten that
    // very file), and the font, its name and its height are taken only when every byte was read;
    // any other outcome leaves the document as it was and says why in a message box. Of a
    // code-page file of several fonts, the one chosen in a dialog loads, before the save
    // question; Esc there loads nothing.
    void LoadFont();

    // Writes the working font to its file, or to one chosen in the file dialog when it has no
    // file of its own (the adapter's, or an extracted one) or, from a code-page file, no longer
    // has its place's height; true when the font was written, which gives it that name and
    // clears its modified mark. A font from a code-page file goes back into its place, every
    // other byte of the file kept. A save that fails says so and changes nothing.
    bool SaveFont();

    // Shift-F2: writes the working font to a file chosen in the file dialog; the overwrite
    // question comes even for the font's own file. Cancelled or failed, the font keeps its name
    // and mark.
    void SaveFontAs();

    // Whether the caller may replace or drop the working font: a modified font is offered for
    // saving first, whether it has a file or came from the adapter, so that one stray Esc never
    // loses the work.
    bool QuerySave();

  private:
    struct FontPick {
        bool cancelled = false;
        std::optional<std::size_t> codePageFont;
    };
    FontPick PickFont(const std::optional<CodePageFile>& fonts);
    std::string AskLoadName();
    // The name chosen in the font's save dialog, which offers files of the font's format; empty
    // when the dialog was not confirmed.
    std::string AskSaveName();
    bool WriteFontTo(const std::string& name, const std::string& ownFile);
    void TakeLoadedFont(const std::string& name, FontFileContents& font,
                        const std::optional<dos::FileIdentity>& seen);
    void ReportRefusedFont(const std::string& name, const FontError& error,
                           const std::string& notFoundName, const std::string& shownName);

    tk::Program& program_;
    dos::Dos& dos_;
    FontDocument& document_;
    // At first the load dialog lists every file the editor reads.
    std::string loadMask_;
};

}  // namespace korvelin
