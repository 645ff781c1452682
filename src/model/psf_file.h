// PSF1 and PSF2 files in the format list: the PSF reader with a message for each refusal, and
// the writer that moves a font from one version to the other, Unicode table included.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/console_font.h"
#include "model/encoded_font.h"
#include "model/font_error.h"

namespace korvelin {

FontResult<ConsoleFont> DecodePsfFile(std::span<const std::uint8_t> bytes);

// A font already in `version` is written as it is, header and table as they came; one of the
// other version, or from another format, gets that version's header, and its Unicode table in
// that version's encoding.
EncodedFont EncodePsfFile(const ConsoleFont& font, PsfVersion version);

// A table holding UTF-16 surrogates, written anew in its own version without them (and without
// the sequences holding them); the notes say how many went. A table without any, or none at all,
// stays as it is.
std::vector<std::string> DropSurrogates(ConsoleFont& font);

}  // namespace korvelin
