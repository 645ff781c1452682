// What a name typed in the file dialog stands for: a full path in the browsed directory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dos {
class Dos;
}

namespace korvelin {

// A path taken apart at its last "\", "/" or drive colon: the directory, separator included, and
// the long name after it, uncut.
struct LongPathParts {
    std::string directory;
    std::string name;
};
LongPathParts SplitLongPath(std::string_view path);

// The patterns of a wildcard list ("*.F*;*.PSF*;*.GZ"), empty ones left out.
std::vector<std::string> WildcardPatterns(std::string_view wildcards);

// The typed text, blanks around it dropped, as a full path by long names: relative to `directory`
// (the browsed one, ending in "\") unless it starts with "\" or a drive, each existing component
// as DOS shows it (so "lat2-terminus16.psf.gz" gives the disk's "Lat2-Terminus16.psf.gz", "a8.fnt"
// gives "A8.FNT"). Nothing typed, or a directory ending in "\", is the directory with the
// wildcard list; a pattern stays a pattern. A name without a dot that names nothing takes the
// extension of a pattern of `wildcard` ("*.F*" gives "a8" the extension of A8.FNT) when exactly
// one file matches so; else, when the wildcard is one pattern with a fixed extension ("*.FNT",
// "*.psf.gz"), it takes that; else it stays as typed. A path whose directory does not exist is
// given as typed; the path is never cut, the dialog refuses one that is too long.
std::string ResolveChosenName(dos::Dos& dos, std::string_view text, std::string_view directory,
                              std::string_view wildcard);

}  // namespace korvelin
