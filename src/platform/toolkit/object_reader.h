// The object reader: builds objects from records that start with a registered type number.
#pragma once

#include <memory>

#include "platform/toolkit/object_registry.h"
#include "platform/toolkit/stream.h"

namespace tk {

class ObjectReader {
  public:
    ObjectReader(Stream& stream, const ObjectRegistry& registry)
        : stream_(stream), registry_(registry) {}

    Stream& GetStream() { return stream_; }

    // Reads one record: a 16-bit type number, then what the type's builder reads. Type 0 is an
    // absent object. An unregistered type number sets the stream's GetError, and a record that
    // runs past the end of the stream its ReadError; either way, and whenever the stream is
    // already in error, there is no object.
    std::unique_ptr<Streamable> ReadObject();

    // The same for a record that must hold a T; an object of another type counts as GetError.
    template <class T>
    std::unique_ptr<T> Read() {
        std::unique_ptr<Streamable> object = ReadObject();
        if (auto* typed = dynamic_cast<T*>(object.get())) {
            object.release();
            return std::unique_ptr<T>(typed);
        }
        if (object != nullptr) {
            stream_.SetError(StreamStatus::GetError);
        }
        return nullptr;
    }

  private:
    Stream& stream_;
    const ObjectRegistry& registry_;
};

}  // namespace tk
