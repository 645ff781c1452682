// The base of every object that an object reader builds from a stream.
#pragma once

namespace tk {

class Streamable {
  public:
    virtual ~Streamable() = default;
};

}  // namespace tk
