// The object types that the help block is read with, and the program's registry of them.
#pragma once

#include <cstdint>

#include "platform/toolkit/object_registry.h"

namespace korvelin {

inline constexpr std::uint16_t kCollectionType = 50;
inline constexpr std::uint16_t kCatalogEntryType = 1000;
inline constexpr std::uint16_t kTopicTextType = 1001;

// The registry every stream of the program is read with; the entry point fills it at start.
tk::ObjectRegistry& ProgramObjectTypes();

// The collection under 50, `CatalogEntry` under 1000, `TopicText` under 1001.
void RegisterHelpObjectTypes(tk::ObjectRegistry& registry);

}  // namespace korvelin
