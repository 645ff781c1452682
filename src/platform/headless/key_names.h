// The key names of drive scripts: Esc, PgUp, F5, Gray+ and single characters such as X or =.
#pragma once

#include <optional>
#include <string_view>

#include "platform/headless/keyboard_layout.h"

namespace headless {

// The key a name stands for, in any letter case. A single character names the US layout's key
// that types it; `shifted` tells that the character is that key's shifted one ("!" is Shift+1).
std::optional<LayoutKey> KeyByName(std::string_view name);

}  // namespace headless
