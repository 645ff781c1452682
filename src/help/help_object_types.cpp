/*
 * Keeps one registry for the program, created empty on the first call, and fills a given registry
 * with the builders that reading the help block needs.
 */
#include "help/help_object_types.h"

#include "help/catalog_entry.h"
#include "help/topic_text.h"
#include "platform/toolkit/object_collection.h"

namespace korvelin {

tk::ObjectRegistry& ProgramObjectTypes() {
    static tk::ObjectRegistry registry;
    return registry;
}

void RegisterHelpObjectTypes(tk::ObjectRegistry& registry) {
    registry.Register(kCollectionType, &tk::ObjectCollection::Build);
    registry.Register(kCatalogEntryType, &CatalogEntry::Build);
    registry.Register(kTopicTextType, &TopicText::Build);
}

}  // namespace korvelin
