// One entry of the help index: a topic's title, where its record lies and its help context.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/toolkit/object_reader.h"
#include "platform/toolkit/streamable.h"

namespace korvelin {

// A separator line of the topic list has no title, no topic and no context.
struct CatalogEntry : tk::Streamable {
    // The builder registered under the entry's type number.
    static std::unique_ptr<tk::Streamable> Build(tk::ObjectReader& reader);

    bool Leads(std::uint16_t helpContext) const {
        return contextCount > 0 && context == helpContext;
    }

    std::int32_t position = 0;  // offset of the topic record in the help block
    std::string title;          // upper case, code page 866
    std::uint16_t contextCount = 0;
    std::uint16_t context = 0;  // the entry keeps one context; a record never holds more
    bool separator = false;
};

}  // namespace korvelin
