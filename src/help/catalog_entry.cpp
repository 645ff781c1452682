#include "help/catalog_entry.h"

namespace korvelin {

std::unique_ptr<tk::Streamable> CatalogEntry::Build(tk::ObjectReader& reader) {
    tk::Stream& stream = reader.GetStream();
    auto entry = std::make_unique<CatalogEntry>();
    entry->position = stream.ReadI32();
    entry->title = stream.ReadString();
    entry->contextCount = stream.ReadU16();
    // A record with more contexts than one keeps the first; the others are read past.
    for (std::uint16_t i = 0; i < entry->contextCount && stream.Ok(); ++i) {
        const std::uint16_t context = stream.ReadU16();
        if (i == 0) {
            entry->context = context;
        }
    }
    entry->separator = stream.ReadU8() != 0;
    return entry;
}

}  // namespace korvelin
