// The registry of object types: which builder reads the objects of each type number.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/toolkit/streamable.h"

namespace tk {

class ObjectReader;

// Type number 0 stands for an absent object and cannot be registered.
class ObjectRegistry {
  public:
    static constexpr std::uint16_t kAbsentObject = 0;

    // Reads the object's fields after its type number; the reader's stream says whether it
    // failed.
    using Builder = std::function<std::unique_ptr<Streamable>(ObjectReader& reader)>;

    // A later registration of the same number replaces the earlier one. False for type 0.
    bool Register(std::uint16_t typeNumber, Builder builder);
    const Builder* Find(std::uint16_t typeNumber) const;

  private:
    std::map<std::uint16_t, Builder> builders_;
};

}  // namespace tk
