// The file dialog: the user names a file by typing it or by browsing the directories of DOS.
#pragma once

#include <cstdint>
#include <string>

#include "dialogs/app_dialog.h"

namespace dos {
class Dos;
}
namespace tk {
class Program;
}

namespace korvelin {

class NameLine;
class FileListBox;

// Passed to the validity check only, when the dialog's data brings a wildcard: apply it, but
// leave the focus on the name line.
inline constexpr std::uint16_t CmdChooserInit = 803;

// A name line above a three-column list of the browsed directory, and "Готово" and "Откат".
// It starts in DOS's current directory with the caller's wildcard and from then on browses by a
// directory of its own: DOS's current drive and directory never change.
//
// Names are long names: the list shows each entry by its long name, the name line takes long
// names, blanks included, and the wildcard may be a list separated by ";" ("*.F*;*.PSF*;*.GZ").
// It browses through `dos`, and its message boxes stand in `program`'s desktop. Run it with
// RunDialog or RunDialogCentred, handing in a record of one std::string (the name line's text, an
// empty one from every caller). Answer CmdOk leaves the chosen file's full path by long names in
// that field, at most 255 characters. A typed wildcard, or a directory typed
// or picked, changes the list and keeps the dialog open, and so does an empty name (which takes
// the user to the list); a directory, drive or path the dialog cannot browse, or a name that is
// no file name, is refused with a message box, and so is a path longer than 255 characters
// ("Слишком длинное имя."). A caller that keeps the dialog can read the wildcard it ended with.
class FileChooser : public AppDialog {
  public:
    FileChooser(tk::Program& program, dos::Dos& dos, std::string wildcard, std::string title,
                std::uint16_t helpContext);

    // The name and extension pattern of the list (the caller's wildcard until the user applies
    // one).
    const std::string& Wildcard() const { return wildcard_; }
    // The browsed directory, a full path ending in "\".
    const std::string& Directory() const { return directory_; }

    // The record's text goes into the name line and the list is read; a text with a
    // wildcard is applied at once.
    void SetData(tk::DataReader& in) override;
    // The full path that the name line's text stands for.
    void GetData(tk::DataWriter& out) override;
    // Cancelling is valid. Confirming is valid for a file name; a wildcard or a directory is
    // applied instead, and anything else is refused with a message box.
    bool Valid(std::uint16_t command) override;

  private:
    std::string ChosenName() const;
    void FillFileList(const std::string& mask);
    // Moves the list to `directory` with `wildcard` if the directory can be browsed; the list
    // takes the focus unless the wildcard came with the dialog's data.
    void Browse(std::string directory, std::string wildcard, std::uint16_t command);
    bool ConfirmDirectory(const std::string& directory, const std::string& wildcard);

    tk::Program& program_;
    dos::Dos& dos_;
    std::string wildcard_;
    std::string directory_;
    NameLine* nameLine_ = nullptr;
    FileListBox* fileList_ = nullptr;
};

}  // namespace korvelin
