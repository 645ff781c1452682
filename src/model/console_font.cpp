/*
 * Tells from the flags alone whether a Unicode table is announced, since each PSF version has its
 * own bits.
 */
#include "model/console_font.h"

namespace korvelin {

bool ConsoleFontExtras::AnnouncesUnicodeTable() const {
    const std::uint32_t bits =
        version == PsfVersion::Psf1 ? kPsf1HasTable | kPsf1HasSequences : kPsf2HasTable;
    return (flags & bits) != 0;
}

bool ConsoleFont::HasUnicodeTable() const {
    return extras.AnnouncesUnicodeTable();
}

}  // namespace korvelin
