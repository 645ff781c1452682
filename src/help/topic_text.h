// One help topic: its lines as stored, each still to be expanded for the screen.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/toolkit/object_reader.h"
#include "platform/toolkit/streamable.h"

namespace korvelin {

struct TopicText : tk::Streamable {
    // The builder registered under the topic's type number.
    static std::unique_ptr<tk::Streamable> Build(tk::ObjectReader& reader);

    // An empty line is held as none.
    std::vector<std::optional<std::string>> lines;
};

}  // namespace korvelin
