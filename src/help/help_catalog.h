// The help index read from the help block, and the lookup from a help context to its topic.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "help/catalog_entry.h"
#include "help/help_reader.h"
#include "help/topic_text.h"
#include "platform/toolkit/object_collection.h"
#include "platform/toolkit/object_registry.h"

namespace korvelin {

class HelpCatalog {
  public:
    // Reads the index that the block's first four bytes point at, with the object types of
    // `types`; nothing when the index cannot be read (an unregistered type number, a record
    // that runs past the block, an entry of another type).
    static std::unique_ptr<HelpCatalog> Open(std::unique_ptr<HelpReader> reader,
                                             const tk::ObjectRegistry& types);

    std::size_t EntryCount() const { return index_->Count(); }
    const CatalogEntry& EntryAt(std::size_t index) const;
    std::optional<std::size_t> IndexOf(const CatalogEntry& entry) const {
        return index_->IndexOf(&entry);
    }

    // The topic record at the entry's position; nothing when it cannot be read. Each read starts
    // with a clear stream status, so one bad record does not spoil the next.
    std::unique_ptr<TopicText> ReadTopic(const CatalogEntry& entry);

  private:
    HelpCatalog(std::unique_ptr<HelpReader> reader, const tk::ObjectRegistry& types,
                std::unique_ptr<tk::ObjectCollection> index)
        : reader_(std::move(reader)), types_(types), index_(std::move(index)) {}

    std::unique_ptr<HelpReader> reader_;
    const tk::ObjectRegistry& types_;
    std::unique_ptr<tk::ObjectCollection> index_;
};

// The first entry of the index that leads from `context`; separators never do.
const CatalogEntry* FindEntry(const HelpCatalog& catalog, std::uint16_t context);

struct HelpTopic {
    std::unique_ptr<TopicText> text;      // none when the record cannot be read
    const CatalogEntry* entry = nullptr;  // none only for an empty index
};

// The topic of `context`; without an entry for it, that of context 0, and without one for
// that, the first entry of the index.
HelpTopic LoadTopic(HelpCatalog& catalog, std::uint16_t context);

}  // namespace korvelin
