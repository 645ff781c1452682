/*
 * Rebuilds a list of owned objects from a stream, calling back into the reader for each entry, so
 * collections can nest.
 */
#include "platform/toolkit/object_collection.h"

namespace tk {

std::unique_ptr<Streamable> ObjectCollection::Build(ObjectReader& reader) {
    Stream& stream = reader.GetStream();
    const std::int16_t count = stream.ReadI16();
    // Limit and delta must be consumed to reach the first record.
    stream.ReadI16();
    stream.ReadI16();
    if (count < 0) {
        stream.SetError(StreamStatus::ReadError);
        return nullptr;
    }
    auto collection = std::make_unique<ObjectCollection>();
    collection->items_.reserve(static_cast<std::size_t>(count));
    // A stream error ends the loop early; ObjectReader::ReadObject then discards the partial
    // collection.
    for (std::int16_t i = 0; i < count && stream.Ok(); ++i) {
        collection->items_.push_back(reader.ReadObject());
    }
    return collection;
}

std::optional<std::size_t> ObjectCollection::IndexOf(const Streamable* item) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // Compares addresses, so a null item finds the first empty entry.
        if (items_[i].get() == item) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace tk
