// The dialog in which Alt-U edits the characters a glyph stands for.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "dialogs/app_dialog.h"

namespace korvelin {

// "Коды Unicode": a line naming the glyph (`glyphName`, such as "#65 [41h]"), the input line of
// its code points, focused, and "Готово" (the default) and "Откат". Its data record is the input
// line's text.
std::unique_ptr<AppDialog> MakeCharactersDialog(const std::string& glyphName);

// The most characters the input line takes.
inline constexpr std::size_t kCharactersLineLength = 250;

}  // namespace korvelin
