/*
 * Reads a type number, looks up its builder and lets that read the rest; builders may call
 * ReadObject again for nested records.
 */
#include "platform/toolkit/object_reader.h"

namespace tk {

std::unique_ptr<Streamable> ObjectReader::ReadObject() {
    if (!stream_.Ok()) {
        return nullptr;
    }
    const std::uint16_t typeNumber = stream_.ReadU16();
    if (!stream_.Ok() || typeNumber == ObjectRegistry::kAbsentObject) {
        return nullptr;
    }
    const ObjectRegistry::Builder* builder = registry_.Find(typeNumber);
    if (builder == nullptr) {
        stream_.SetError(StreamStatus::GetError, typeNumber);
        return nullptr;
    }
    std::unique_ptr<Streamable> object = (*builder)(*this);
    // A builder may return a partly read object, which is destroyed here if the stream failed.
    if (!stream_.Ok()) {
        return nullptr;
    }
    return object;
}

}  // namespace tk
