// Which key of the PC keyboard a page's key event is, and the key events it makes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc/bios_keys.h"
#include "platform/screen/key_event.h"
#include "platform/web/page_bridge.h"

namespace webfe {

// The PC key at the place KeyboardEvent.code names, whatever layout the browser uses; nothing for
// the shift keys, the locks and keys the PC keyboard lacks. Pause stands for Break.
std::optional<pc::Key> KeyOfCode(std::string_view code);

// Every code KeyOfCode knows, separated by spaces.
std::string ProgramKeyCodes();

// A key release, or a key press followed by the text it types when KeyboardEvent.key is one
// character (the layout's own: a Russian layout types Cyrillic); a dead key and a named key type
// nothing.
std::vector<screen::KeyEvent> KeyEventsOf(const PageKey& key);

}  // namespace webfe
