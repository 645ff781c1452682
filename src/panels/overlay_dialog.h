// The dialog in which Alt-= chooses how the internal buffer is laid over the block.
#pragma once

#include <memory>

#include "dialogs/app_dialog.h"

namespace korvelin {

// "Тип опеpации" over the cluster "OR", "AND", "XOR", "NOT" (focused), then "Готово" (the
// default) and "Откат". Its data record is one 16-bit word, the item chosen; callers hand in 0,
// so "OR" stands chosen every time.
std::unique_ptr<AppDialog> MakeOverlayDialog();

}  // namespace korvelin
