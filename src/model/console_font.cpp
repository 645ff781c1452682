#include "model/console_font.h"

namespace korvelin {

bool ConsoleFont::HasUnicodeTable() const {
    const std::uint32_t bits =
        extras.version == PsfVersion::Psf1 ? kPsf1HasTable | kPsf1HasSequences : kPsf2HasTable;
    return (extras.flags & bits) != 0;
}

}  // namespace korvelin
