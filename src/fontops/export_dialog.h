// The dialog in which F7 and Ctrl-F7 choose the syntax and the extent of a source-text export.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dialogs/app_dialog.h"

namespace korvelin {

// The values of the dialog's second cluster.
inline constexpr std::uint16_t kExportEverything = 0;
inline constexpr std::uint16_t kExportBlock = 1;

// "Фоpмат" with "Assembler", "Pascal" and "C" (the syntax cluster, focused), below it "Все" and
// "Выделенное", then "Готово" (the default) and "Откат". Its data record is two 16-bit words, the
// syntax code and the extent code; callers hand in 0 and 0, so nothing is remembered between
// exports.
std::unique_ptr<AppDialog> MakeExportDialog(std::string title);

}  // namespace korvelin
