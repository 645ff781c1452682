#include "fontops/code_page_font_dialog.h"

#include <algorithm>
#include <string_view>

#include "dialogs/box_button.h"
#include "platform/pc/cp866.h"
#include "platform/toolkit/collections/collection.h"
#include "platform/toolkit/list_box.h"
#include "ui/commands.h"

namespace korvelin {

namespace {

using namespace cp866::literals;

constexpr std::string_view kTitle = "Фонты файла"_866;
constexpr std::string_view kOkTitle = "Готово"_866;
constexpr std::string_view kCancelTitle = "Откат"_866;

constexpr int kWidth = 21;
// At most this many fonts show at once; the list scrolls through more.
constexpr int kMostRows = 12;
constexpr int kListLeft = 3;
constexpr int kListTop = 2;
// The frame's row, a blank row and the buttons' three below the list.
constexpr int kRowsBelowList = 5;
constexpr int kButtonHeight = 3;
constexpr int kOkFromRight = 20;
constexpr int kCancelFromRight = 10;
constexpr int kFrameColumn = 1;

}  // namespace

std::unique_ptr<AppDialog> MakeCodePageFontDialog(const std::vector<std::string>& labels) {
    const int rows = std::clamp(static_cast<int>(labels.size()), 1, kMostRows);
    const int height = kListTop + rows + kRowsBelowList - 1;
    auto dialog = std::make_unique<AppDialog>(tk::Rect(0, 0, kWidth, height), std::string(kTitle));
    dialog->SetHelpCtx(HcFileDialog);
    auto& list = dialog->Insert(std::make_unique<tk::ListBox>(
        tk::Rect(kListLeft, kListTop, kWidth - kListLeft, kListTop + rows), 1));
    list.NewList(std::make_unique<tk::StringCollection>(labels));
    const int top = height - kButtonHeight;
    dialog->Insert(std::make_unique<BoxButton>(
        tk::Rect(kWidth - kOkFromRight, top, kWidth - kCancelFromRight, height),
        std::string(kOkTitle), CmdOk, tk::kButtonDefault));
    dialog->Insert(std::make_unique<BoxButton>(
        tk::Rect(kWidth - kCancelFromRight, top, kWidth - kFrameColumn, height),
        std::string(kCancelTitle), CmdCancel, tk::kButtonNormal));
    list.Select();
    return dialog;
}

}  // namespace korvelin
