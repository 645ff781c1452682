#include "help/topic_text.h"

namespace korvelin {

std::unique_ptr<tk::Streamable> TopicText::Build(tk::ObjectReader& reader) {
    tk::Stream& stream = reader.GetStream();
    const std::int16_t count = stream.ReadI16();
    // The slot count and the growth step only told the writer how much room to reserve.
    stream.ReadI16();
    stream.ReadI16();
    if (count < 0) {
        stream.SetError(tk::StreamStatus::ReadError);
        return nullptr;
    }
    auto topic = std::make_unique<TopicText>();
    topic->lines.reserve(static_cast<std::size_t>(count));
    for (std::int16_t i = 0; i < count && stream.Ok(); ++i) {
        std::string line = stream.ReadString();
        topic->lines.push_back(line.empty() ? std::nullopt : std::optional(std::move(line)));
    }
    stream.ReadU8();  // the duplicates flag of a sorted list, never set for lines
    return topic;
}

}  // namespace korvelin
