/*
 * Reads the index of the help block once, then keeps the reader so that topic records can be
 * loaded on demand. A lookup goes from a help context to an index entry, and from that entry's
 * position to its text. Entries are handed out as references and pointers into the index the
 * catalog owns, so none may be used after the catalog is gone.
 */
#include "help/help_catalog.h"

#include <utility>

namespace korvelin {

namespace {

// Lets EntryAt downcast without a test of its own. A null item fails the check, and an empty index
// passes it.
bool HoldsOnlyEntries(const tk::ObjectCollection& index) {
    for (std::size_t i = 0; i < index.Count(); ++i) {
        if (dynamic_cast<const CatalogEntry*>(index.At(i)) == nullptr) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::unique_ptr<HelpCatalog> HelpCatalog::Open(std::unique_ptr<HelpReader> reader,
                                               const tk::ObjectRegistry& types) {
    reader->Seek(0);
    const std::uint32_t indexPosition = reader->ReadU32();
    reader->Seek(indexPosition);
    tk::ObjectReader objects(*reader, types);
    std::unique_ptr<tk::ObjectCollection> index = objects.Read<tk::ObjectCollection>();
    if (!reader->Ok() || index == nullptr || !HoldsOnlyEntries(*index)) {
        return nullptr;
    }
    // The catalog holds `types` by reference, so the registry must outlive it.
    return std::unique_ptr<HelpCatalog>(
        new HelpCatalog(std::move(reader), types, std::move(index)));
}

const CatalogEntry& HelpCatalog::EntryAt(std::size_t index) const {
    return static_cast<const CatalogEntry&>(*index_->At(index));
}

std::unique_ptr<TopicText> HelpCatalog::ReadTopic(const CatalogEntry& entry) {
    reader_->Reset();
    // A negative position lies outside the block, as far past its end as the reader goes.
    reader_->Seek(static_cast<std::uint32_t>(entry.position));
    tk::ObjectReader objects(*reader_, types_);
    return objects.Read<TopicText>();
}

const CatalogEntry* FindEntry(const HelpCatalog& catalog, std::uint16_t context) {
    for (std::size_t i = 0; i < catalog.EntryCount(); ++i) {
        const CatalogEntry& entry = catalog.EntryAt(i);
        if (entry.Leads(context)) {
            return &entry;
        }
    }
    return nullptr;
}

HelpTopic LoadTopic(HelpCatalog& catalog, std::uint16_t context) {
    const CatalogEntry* entry = FindEntry(catalog, context);
    if (entry == nullptr) {
        // A separator does not match here although its context is 0 too, because Leads also asks
        // for a context count above zero.
        entry = FindEntry(catalog, 0);
    }
    if (entry == nullptr && catalog.EntryCount() > 0) {
        entry = &catalog.EntryAt(0);
    }
    if (entry == nullptr) {
        return {};
    }
    return {catalog.ReadTopic(*entry), entry};
}

}  // namespace korvelin
