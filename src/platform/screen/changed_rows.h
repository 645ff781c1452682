// Which rows of the emulated screen's image changed since the front-end last showed it.
#pragma once

#include <optional>

#include "platform/pc/renderer.h"

namespace screen {

struct RowSpan {
    int first = 0;
    int last = 0;
    friend bool operator==(const RowSpan&, const RowSpan&) = default;
};

// The first and the last row in which two images of the same size differ; nothing when they are
// equal.
std::optional<RowSpan> ChangedRows(const pc::RgbImage& before, const pc::RgbImage& after);

}  // namespace screen
