// The dialog in which F4 picks a new character height.
#pragma once

#include <memory>

#include "dialogs/app_dialog.h"

namespace korvelin {

// "Размеp фонта": the height selector, focused, above "Готово" (the default) and "Откат". Its
// data record is one 16-bit word, the height.
std::unique_ptr<AppDialog> MakeFontSizeDialog();

}  // namespace korvelin
