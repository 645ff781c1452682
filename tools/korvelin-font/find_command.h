// `korvelin-font find`: the fonts that any files hold, found by the font scanner, listed, and one
// of them written out as a font file.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <vector>

namespace fonttool {

struct FindRequest {
    std::vector<std::filesystem::path> files;
    // --all: the candidates below the threshold too.
    bool all = false;
    // --extract N OUT: the N-th candidate listed (from 1), written to OUT in the format its name
    // tells.
    std::optional<int> extract;
    std::filesystem::path extractTo;
};

// The exit codes of find: something found, nothing found, a file that could not be read (or
// the extracted font not written).
inline constexpr int kFoundFonts = 0;
inline constexpr int kFoundNothing = 1;
inline constexpr int kFindFileError = 2;

// One line per candidate, best first within each file: FILE OFFSET BYTES-PER-CHAR ROWS LAYOUT
// GLYPHS SCORE. A gzip file is scanned unpacked; one that does not unpack, as it is.
int RunFind(const FindRequest& request, std::ostream& out, std::ostream& errors);

}  // namespace fonttool
