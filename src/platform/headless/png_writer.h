// Writes a rendered screen image to a PNG file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/pc/renderer.h"

namespace headless {

// Nothing on success, else why the file could not be written.
std::optional<std::string> WritePng(const std::filesystem::path& file, const pc::RgbImage& image);

}  // namespace headless
