// Where the working font came from, how its file is written and whether it has unsaved changes.
#pragma once

#include <optional>
#include <string>

#include "model/console_font.h"
#include "model/font_format.h"
#include "platform/dos/dos.h"

namespace korvelin {

// FontFileName of an extracted font starts with this mark, then the NAME.EXT of the file it was
// cut from; such a font has no file of its own.
inline constexpr char kExtractedMark = '+';

struct DocumentState {
    // Empty: read from the adapter at start. "+NAME.EXT": extracted from that file. Anything
    // else: the file it was loaded from or last saved to.
    std::string fontFileName;
    bool fontModified = false;
    // How the font's own file is written: in which format, plain or in gzip.
    FontFileFormat fileFormat{};
    // What the console font it came from holds besides the 256 glyphs shown: glyphs 256..511,
    // the Unicode table, the header's settings. Kept through a save as raw, so that a later save
    // as PSF has them again; nothing for a font that never was a console font.
    std::optional<ConsoleFontExtras> consoleExtras{};
    // The font's own file as it was when it was read or last written, so that a save can tell
    // whether another program has changed it since; nothing when there was none.
    std::optional<dos::FileIdentity> fileSeen{};

    // Whether the font has a file of its own to be saved to without asking for a name.
    bool HasOwnFile() const {
        return !fontFileName.empty() && fontFileName.front() != kExtractedMark;
    }
};

}  // namespace korvelin
