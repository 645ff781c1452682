// The dialog in which a load picks one font of a code-page file that holds several.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dialogs/app_dialog.h"

namespace korvelin {

// "Фонты файла": the fonts' labels ("437  8x16") in a list, focused on the first, above "Готово"
// (the default) and "Откат". Up and Down move in the list, Enter takes the focused font, Esc
// none. Its data record is one tk::ListBoxData, the focused font's index.
std::unique_ptr<AppDialog> MakeCodePageFontDialog(const std::vector<std::string>& labels);

}  // namespace korvelin
