#include "dialogs/chosen_name.h"

#include <string>

#include "dialogs/file_name_checks.h"
#include "platform/dos/dos.h"

namespace korvelin {

namespace {

constexpr std::uint8_t kFileMask = dos::attr::kReadOnly | dos::attr::kArchive;

std::string_view WithoutBlanks(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    if (last == std::string_view::npos) {
        return {};
    }
    text = text.substr(0, last + 1);
    return text.substr(text.find_first_not_of(' '));
}

// A name that starts from neither a root nor a drive lies in the browsed directory.
bool IsRelative(std::string_view name) {
    return name.empty() ||
           (name.front() != '\\' && name.front() != '/' && (name.size() < 2 || name[1] != ':'));
}

// The directory part by long names, or as typed when DOS cannot resolve it (the dialog then
// refuses it).
std::string LongDirectory(dos::Dos& dos, const std::string& directory) {
    const dos::Result<std::string> full = dos.LongFullPath(directory);
    if (!full) {
        return directory;
    }
    return full->ends_with('\\') ? *full : *full + '\\';
}

// What follows a pattern's first "*" when the pattern starts with one: ".F*" of "*.F*".
std::string_view PatternTail(std::string_view pattern) {
    return pattern.starts_with('*') ? pattern.substr(1) : std::string_view{};
}

// The only file in `directory` that `name` followed by the tail of one of the patterns names;
// empty when none or several do.
std::string OnlyFileWithExtension(dos::Dos& dos, const std::string& directory,
                                  const std::string& name, std::string_view wildcard) {
    std::string only;
    for (const std::string& pattern : WildcardPatterns(wildcard)) {
        const std::string_view tail = PatternTail(pattern);
        if (!tail.starts_with('.')) {
            continue;
        }
        dos::LongSearchRecord found;
        for (dos::Status status =
                 dos.LongFindFirst(directory + name + std::string(tail), kFileMask, found);
             status.Ok(); status = dos.LongFindNext(found)) {
            if ((found.attributes & dos::attr::kDirectory) != 0 || found.longName == only) {
                continue;
            }
            if (!only.empty()) {
                return {};
            }
            only = found.longName;
        }
    }
    return only;
}

// The fixed extension of a wildcard of one pattern, ".FNT" of "*.FNT"; empty for any other.
std::string_view FixedExtension(std::string_view wildcard) {
    const std::vector<std::string> patterns = WildcardPatterns(wildcard);
    if (patterns.size() != 1) {
        return {};
    }
    const std::string_view tail = PatternTail(wildcard);
    if (!tail.starts_with('.') || tail.size() < 2 || HasWildcard(tail)) {
        return {};
    }
    return tail;
}

}  // namespace

LongPathParts SplitLongPath(std::string_view path) {
    const std::size_t lastSeparator = path.find_last_of("\\/:");
    const std::size_t nameStart = lastSeparator == std::string_view::npos ? 0 : lastSeparator + 1;
    return {std::string(path.substr(0, nameStart)), std::string(path.substr(nameStart))};
}

std::vector<std::string> WildcardPatterns(std::string_view wildcards) {
    std::vector<std::string> patterns;
    while (!wildcards.empty()) {
        const std::size_t end = wildcards.find(';');
        const std::string_view pattern = WithoutBlanks(wildcards.substr(0, end));
        if (!pattern.empty()) {
            patterns.emplace_back(pattern);
        }
        wildcards = end == std::string_view::npos ? std::string_view{} : wildcards.substr(end + 1);
    }
    return patterns;
}

std::string ResolveChosenName(dos::Dos& dos, std::string_view text, std::string_view directory,
                              std::string_view wildcard) {
    const std::string_view typed = WithoutBlanks(text);
    const std::string path =
        IsRelative(typed) ? std::string(directory).append(typed) : std::string(typed);
    const LongPathParts parts = SplitLongPath(path);
    const std::string where = LongDirectory(dos, parts.directory.empty() ? "." : parts.directory);
    if (parts.name.empty()) {
        return where + std::string(wildcard);
    }
    if (HasWildcard(parts.name)) {
        return where + parts.name;
    }
    const dos::Result<std::string> existing = dos.LongFullPath(where + parts.name);
    // ".." up to a root gives the root, which is no entry of its own.
    if (existing && (IsEntry(dos, *existing) || existing->ends_with('\\'))) {
        return *existing;
    }
    if (parts.name.find('.') != std::string::npos) {
        return existing ? *existing : where + parts.name;
    }
    if (const std::string only = OnlyFileWithExtension(dos, where, parts.name, wildcard);
        !only.empty()) {
        return where + only;
    }
    const std::string named = where + parts.name + std::string(FixedExtension(wildcard));
    const dos::Result<std::string> shown = dos.LongFullPath(named);
    return shown ? *shown : named;
}

}  // namespace korvelin
