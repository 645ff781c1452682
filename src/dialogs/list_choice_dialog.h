// A dialog in which the user picks one of a few named choices from a list.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/app_dialog.h"

namespace korvelin {

// `title` over the labels in a list, focused on the first, above "Готово" (the default) and
// "Откат"; `width` columns wide, frame included, and high enough for up to twelve labels (the
// list scrolls through more). Up and Down move in the list, Enter takes the focused label, Esc
// none. Its data record is one tk::ListBoxData, the focused label's index; F1 opens the help of
// `helpContext`.
std::unique_ptr<AppDialog> MakeListChoiceDialog(std::string_view title,
                                                const std::vector<std::string>& labels, int width,
                                                std::uint16_t helpContext);

}  // namespace korvelin
