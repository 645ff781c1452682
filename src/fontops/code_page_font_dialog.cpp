/*
 * Wraps the shared list dialog with a fixed title, width and help context; the labels come from
 * the caller and are passed on unchanged.
 */
#include "fontops/code_page_font_dialog.h"

#include <string_view>

#include "dialogs/list_choice_dialog.h"
#include "platform/pc/cp866.h"
#include "ui/commands.h"

namespace korvelin {

namespace {

using namespace cp866::literals;

constexpr std::string_view kTitle = "Фонты файла"_866;
constexpr int kWidth = 21;

}  // namespace

std::unique_ptr<AppDialog> MakeCodePageFontDialog(const std::vector<std::string>& labels) {
    return MakeListChoiceDialog(kTitle, labels, kWidth, HcFileDialog);
}

}  // namespace korvelin
