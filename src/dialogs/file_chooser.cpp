/*
 * Runs the file dialog: a name line, a file list and two buttons around the browsed directory and
 * its wildcard. Valid decides what a confirmed name means: a pattern or a directory goes to
 * Browse, which moves the dialog there and keeps it open, while an acceptable file name lets it
 * close. GetData then hands out the name, resolved by the same ChosenName that Valid used.
 * directory_ ends in a backslash throughout, because masks and full names are formed by plain
 * concatenation.
 */
#include "dialogs/file_chooser.h"

#include <memory>
#include <utility>

#include "dialogs/box_button.h"
#include "dialogs/chosen_name.h"
#include "dialogs/directory_listing.h"
#include "dialogs/file_list_box.h"
#include "dialogs/file_name_checks.h"
#include "dialogs/message_box.h"
#include "dialogs/name_line.h"
#include "model/file_names.h"
#include "platform/dos/dos.h"
#include "platform/pc/cp866.h"
#include "platform/toolkit/label.h"
#include "ui/commands.h"

namespace korvelin {

namespace {

using namespace cp866::literals;

constexpr tk::Rect kBounds{0, 0, 48, 18};
constexpr tk::Rect kNameLineBounds{2, 3, 46, 4};
constexpr tk::Rect kNameLabelBounds{2, 2, 46, 3};
constexpr tk::Rect kFileListBounds{2, 6, 46, 15};
constexpr tk::Rect kFileLabelBounds{2, 5, 46, 6};
// The buttons end at row 18, the dialog's height, which is the condition under which BoxButton
// joins its bottom edge to the frame.
constexpr tk::Rect kOkBounds{28, 15, 38, 18};
constexpr tk::Rect kCancelBounds{38, 15, 47, 18};

constexpr std::string_view kNameLabel = "Имя файла"_866;
constexpr std::string_view kFileLabel = "Файлы текущего каталога"_866;
constexpr std::string_view kOkTitle = "Готово"_866;
constexpr std::string_view kCancelTitle = "Откат"_866;
constexpr std::string_view kInvalidFileName = "Неверное имя файла."_866;
constexpr std::string_view kInvalidDirectory = "Неверное устройство или каталог."_866;
constexpr std::string_view kNameTooLong = "Слишком длинное имя."_866;

constexpr std::uint16_t kErrorBox = mbError | mbCancel;

// A root such as "C:\" already ends in the separator and must not get a second one.
std::string WithSeparator(std::string directory) {
    if (!directory.ends_with('\\')) {
        directory.push_back('\\');
    }
    return directory;
}

// A directory that exists but cannot be read would show an empty list as if it held nothing.
bool CanBeListed(dos::Dos& dos, const std::string& directory) {
    dos::LongSearchRecord found;
    const dos::Status status = dos.LongFindFirst(directory + "*", dos::attr::kDirectory, found);
    // NoMoreFiles means the search ran and found nothing, as in an empty root, which has no "."
    // entry; any other error counts as unreadable.
    return status.Ok() || status.ErrorCode() == dos::Error::NoMoreFiles;
}

std::string Cut(std::string text, std::size_t length) {
    if (text.size() > length) {
        text.resize(length);
    }
    return text;
}

}  // namespace

FileChooser::FileChooser(tk::Program& program, dos::Dos& dos, std::string wildcard,
                         std::string title, std::uint16_t helpContext)
    : AppDialog(kBounds, std::move(title)),
      program_(program),
      dos_(dos),
      wildcard_(Cut(std::move(wildcard), dos::kMaxLongPath)),
      // Expanding nothing gives DOS's current directory of the current drive.
      directory_(WithSeparator(LongPathOf(dos_, dos_.ExpandPath("")))) {
    SetHelpCtx(helpContext);
    // Insert takes over the view and returns a reference to it, so nameLine_ and fileList_ are
    // plain pointers to views owned by the dialog. Each must be set before the label that is
    // linked to it is created.
    nameLine_ = &Insert(std::make_unique<NameLine>(kNameLineBounds, wildcard_));
    nameLine_->SetText(wildcard_);
    Insert(std::make_unique<tk::Label>(kNameLabelBounds, std::string(kNameLabel), nameLine_));
    fileList_ = &Insert(std::make_unique<FileListBox>(kFileListBounds));
    Insert(std::make_unique<tk::Label>(kFileLabelBounds, std::string(kFileLabel), fileList_));
    Insert(
        std::make_unique<BoxButton>(kOkBounds, std::string(kOkTitle), CmdOk, tk::kButtonDefault));
    Insert(std::make_unique<BoxButton>(kCancelBounds, std::string(kCancelTitle), CmdCancel,
                                       tk::kButtonNormal));
    // The list is read when the dialog's data is set, once: a folder of thousands of files is
    // read only once when the dialog opens.
    nameLine_->Select();
}

void FileChooser::SetData(tk::DataReader& in) {
    AppDialog::SetData(in);
    FillFileList(directory_ + wildcard_);
    const std::string& text = nameLine_->Text();
    // A pattern supplied as the initial text takes the same path as a typed one, so Browse makes
    // it the current wildcard_.
    if (!text.empty() && HasWildcard(text)) {
        // Never valid: applying the wildcard keeps the dialog open.
        static_cast<void>(Valid(CmdChooserInit));
        nameLine_->Select();
    }
}

void FileChooser::GetData(tk::DataWriter& out) {
    out.Next(ChosenName());
}

std::string FileChooser::ChosenName() const {
    return ResolveChosenName(dos_, nameLine_->Text(), directory_, wildcard_);
}

// The order of the tests matters: cancelling must succeed whatever the name line holds, and
// patterns and directories must be caught before the name is judged as a file.
bool FileChooser::Valid(std::uint16_t command) {
    if (command == tk::kCmdValid) {
        return true;
    }
    if (!AppDialog::Valid(command)) {
        return false;
    }
    if (command == CmdCancel) {
        return true;
    }
    const std::string name = ChosenName();
    // An empty name line resolves to directory_ with wildcard_, so confirming it with a pattern in
    // force lists the current directory again.
    if (HasWildcard(name)) {
        LongPathParts parts = SplitLongPath(name);
        Browse(std::move(parts.directory), std::move(parts.name), command);
        return false;
    }
    // Typing the name of a subdirectory enters it and keeps the current wildcard.
    if (IsPathValid(dos_, name)) {
        Browse(WithSeparator(name), wildcard_, command);
        return false;
    }
    // Tested ahead of IsValidFileName so that an overlong name gets its own message.
    if (name.size() > dos::kMaxLongPath) {
        MessageBox(program_, kNameTooLong, kErrorBox);
        return false;
    }
    if (IsValidFileName(dos_, name)) {
        return true;
    }
    MessageBox(program_, kInvalidFileName, kErrorBox);
    return false;
}

void FileChooser::Browse(std::string directory, std::string wildcard, std::uint16_t command) {
    // Nothing is assigned until the new place is confirmed, so after a refusal the directory, the
    // wildcard and the list still belong together.
    if (!ConfirmDirectory(directory, wildcard)) {
        return;
    }
    directory_ = std::move(directory);
    wildcard_ = std::move(wildcard);
    // While the dialog opens, the focus is left for SetData to put on the name line; after a
    // user's command it moves to the list.
    if (command != CmdChooserInit) {
        fileList_->Select();
    }
    FillFileList(directory_ + wildcard_);
}

// The list's mask must stay a path the dialog could hand back whole, so a directory whose path
// with the wildcard is longer than that is refused as too long.
bool FileChooser::ConfirmDirectory(const std::string& directory, const std::string& wildcard) {
    // A sum equal to the limit is still accepted.
    if (directory.size() + wildcard.size() > dos::kMaxLongPath) {
        MessageBox(program_, kNameTooLong, kErrorBox);
        nameLine_->Select();
        return false;
    }
    if (IsPathValid(dos_, directory) && CanBeListed(dos_, directory)) {
        return true;
    }
    MessageBox(program_, kInvalidDirectory, kErrorBox);
    nameLine_->Select();
    return false;
}

void FileChooser::FillFileList(const std::string& mask) {
    fileList_->ShowEntries(ReadDirEntries(dos_, mask));
}

}  // namespace korvelin
