// A collection of objects read from a stream: its count and growth figures, then the records.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "platform/toolkit/object_reader.h"
#include "platform/toolkit/streamable.h"

namespace tk {

// The record after the type number: count, limit and delta (16-bit each), then `count` object
// records with their own type numbers. The limit and the delta only told the writer how to
// reserve room, so they are read and not kept. An absent object stays an empty entry.
class ObjectCollection : public Streamable {
  public:
    ObjectCollection() = default;

    // The builder to register under the collection's type number.
    static std::unique_ptr<Streamable> Build(ObjectReader& reader);

    std::size_t Count() const { return items_.size(); }
    Streamable* At(std::size_t index) const { return items_.at(index).get(); }
    // The index of `item` in the collection, if it is there.
    std::optional<std::size_t> IndexOf(const Streamable* item) const;

  private:
    std::vector<std::unique_ptr<Streamable>> items_;
};

}  // namespace tk
