// PSF1 and PSF2 files for the converter: the model's reader with a message for each refusal,
// and the writer that moves a font from one version to the other, Unicode table included.
#pragma once

#include <cstdint>
#include <span>

#include "encoded_font.h"
#include "model/console_font.h"
#include "outcome.h"

namespace fonttool {

Outcome<korvelin::ConsoleFont> DecodePsfFile(std::span<const std::uint8_t> bytes);

// A font already in `version` is written as it is, header and table as they came; one of the
// other version, or from another format, gets that version's header, and its Unicode table in
// that version's encoding.
EncodedFont EncodePsfFile(const korvelin::ConsoleFont& font, korvelin::PsfVersion version);

}  // namespace fonttool
