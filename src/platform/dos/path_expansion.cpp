/*
 * Expands DOS paths to full form and takes them apart, working on text alone without looking at
 * any disk. Both public expansions go through Expand and differ just in whether typed components
 * are upper-cased. ParseExpandedPath relies on the form that Expand produces, while SplitDosPath
 * takes a path as it stands.
 */
#include "platform/dos/path_expansion.h"

#include "platform/pc/cp866.h"

namespace dos {
namespace {

// Empty pieces are dropped, so "A\\B" and "A\B" split alike. The loop runs one step past the end
// to close the last piece. The pieces are views, so the text behind `path` must outlive them.
std::vector<std::string_view> SplitComponents(std::string_view path) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t at = 0; at <= path.size(); ++at) {
        if (at == path.size() || IsPathSeparator(path[at])) {
            if (at > start) {
                pieces.push_back(path.substr(start, at - start));
            }
            start = at + 1;
        }
    }
    return pieces;
}

bool HasDriveLetter(std::string_view path) {
    if (path.size() < 2 || path[1] != ':') {
        return false;
    }
    const char letter = path[0];
    return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
}

enum class Case : std::uint8_t { Upper, AsTyped };

void ApplyComponent(std::vector<std::string>& components, std::string_view piece, Case letters) {
    if (piece == ".") {
        return;
    }
    if (piece == "..") {
        if (!components.empty()) {
            components.pop_back();
        }
        return;
    }
    components.push_back(letters == Case::Upper ? cp866::UpperCase(piece) : std::string(piece));
}

std::string Expand(std::string_view path, std::uint8_t currentDrive,
                   const CurrentDirectories& currentDirectories, Case letters) {
    std::uint8_t drive = currentDrive;
    if (HasDriveLetter(path)) {
        // "c:" gives 'C' - 'A' = 2, so a drive taken from the path is within 0 to 25.
        // `currentDrive` is not checked and must be in that range, as it indexes the current
        // directories.
        drive =
            static_cast<std::uint8_t>(cp866::UpperCase(static_cast<std::uint8_t>(path[0])) - 'A');
        path.remove_prefix(2);
    }
    std::vector<std::string> components;
    const bool absolute = !path.empty() && IsPathSeparator(path.front());
    // "C:NAME" starts from the current directory of C:, even when another drive is current, and
    // "C:\NAME" from the root. With "A\B" current on C:, "C:..\x" pops "B" and adds "X", giving
    // "C:\A\X".
    if (!absolute) {
        for (std::string_view piece : SplitComponents(currentDirectories[drive])) {
            components.emplace_back(piece);
        }
    }
    for (std::string_view piece : SplitComponents(path)) {
        ApplyComponent(components, piece, letters);
    }

    std::string expanded{static_cast<char>('A' + drive), ':', '\\'};
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (i > 0) {
            expanded += '\\';
        }
        expanded += components[i];
    }
    const bool trailingSeparator = !path.empty() && IsPathSeparator(path.back());
    // With no components the text is "C:\" and already ends in a separator.
    if (trailingSeparator && !components.empty()) {
        expanded += '\\';
    }
    return expanded;
}

}  // namespace

std::string ExpandDosPath(std::string_view path, std::uint8_t currentDrive,
                          const CurrentDirectories& currentDirectories) {
    return Expand(path, currentDrive, currentDirectories, Case::Upper);
}

std::string ExpandLongDosPath(std::string_view path, std::uint8_t currentDrive,
                              const CurrentDirectories& currentDirectories) {
    return Expand(path, currentDrive, currentDirectories, Case::AsTyped);
}

// Needs text from one of the expansions: an upper-case drive letter and a colon at least, as
// neither is checked. "C:\A\" gives drive 2, the component "A" and a trailing separator; "C:\"
// gives no components and no trailing separator.
ExpandedPath ParseExpandedPath(std::string_view expanded) {
    ExpandedPath parsed;
    parsed.drive = static_cast<std::uint8_t>(expanded[0] - 'A');
    for (std::string_view piece : SplitComponents(expanded.substr(2))) {
        parsed.components.emplace_back(piece);
    }
    parsed.trailingSeparator = !parsed.components.empty() && IsPathSeparator(expanded.back());
    return parsed;
}

PathParts SplitDosPath(std::string_view path) {
    // The directory part ends at the last separator or, for "C:NAME", at the drive's colon.
    const std::size_t lastSeparator = path.find_last_of("\\/:");
    const std::size_t nameStart = lastSeparator == std::string_view::npos ? 0 : lastSeparator + 1;
    PathParts parts;
    parts.directory = std::string(path.substr(0, nameStart));
    std::string_view rest = path.substr(nameStart);
    const std::size_t dot = rest.rfind('.');
    if (dot != std::string_view::npos) {
        // The extension keeps its dot, so four characters are the dot and three more.
        // "LONGFILENAME.HTML" splits into "LONGFILE" and ".HTM". The last dot counts: "A.B.TXT"
        // gives "A.B" and ".TXT".
        parts.extension = std::string(rest.substr(dot, 4));
        rest = rest.substr(0, dot);
    }
    parts.name = std::string(rest.substr(0, 8));
    return parts;
}

}  // namespace dos
