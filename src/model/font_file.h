// Raw .FNT font files: 256 glyphs of `height` bytes each, in code order, without a header.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/font_image.h"
#include "platform/dos/dos.h"

namespace korvelin {

// A size of 256 * lineCount + remainder bytes. Every size above 32 lines reports 33 lines, which
// no caller accepts.
struct FontFileSize {
    int lineCount = 0;
    int remainder = 0;
};

// The line count and remainder of the file's size; a file that cannot be opened counts as empty.
FontFileSize GetFontFileHeight(dos::Dos& dos, std::string_view name);
// The same of a size in bytes.
FontFileSize FontFileSizeOf(std::uint64_t bytes);

// A font file holds whole glyphs of 4 to 16 lines.
bool IsValidFontHeight(int height, int remainder);

// Clears the image and fills rows 0..height - 1 of every slot from the file. True when the file
// was opened and all 256 * height bytes were read; a short file leaves the missing rows zero. A
// height outside 4..16 is refused and leaves the image as it was.
[[nodiscard]] bool ReadFontFile(dos::Dos& dos, std::string_view name, FontImage& image,
                                CharHeight height);

// Writes rows 0..height - 1 of every slot. The file is replaced only once every byte is written,
// so a failed save leaves the old file as it was; true when the new file is in place. A height
// outside 4..16 is refused.
[[nodiscard]] bool WriteFontFile(dos::Dos& dos, std::string_view name, const FontImage& image,
                                 CharHeight height);

}  // namespace korvelin
