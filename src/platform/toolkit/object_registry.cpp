/*
 * Maps type numbers to the builders that ObjectReader calls.
 */
#include "platform/toolkit/object_registry.h"

#include <utility>

namespace tk {

bool ObjectRegistry::Register(std::uint16_t typeNumber, Builder builder) {
    // An empty builder is refused because calling an empty std::function throws.
    if (typeNumber == kAbsentObject || !builder) {
        return false;
    }
    builders_[typeNumber] = std::move(builder);
    return true;
}

const ObjectRegistry::Builder* ObjectRegistry::Find(std::uint16_t typeNumber) const {
    const auto found = builders_.find(typeNumber);
    // The pointer leads into the map and stays valid while other numbers are registered.
    return found != builders_.end() ? &found->second : nullptr;
}

}  // namespace tk
