#include "dialogs/chosen_name.h"

#include <string>

#include "dialogs/file_name_checks.h"
#include "platform/dos/dos.h"

namespace korvelin {

namespace {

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
    return name.empty() || (name.front() != '\\' && (name.size() < 2 || name[1] != ':'));
}

// A path that ends in "\" stands for the directory's contents, so it takes the wildcard.
bool NamesDirectory(dos::Dos& dos, std::string_view path) {
    return !path.ends_with('\\') && IsDirectory(dos, path);
}

std::string WithoutWildcards(std::string text) {
    std::erase_if(text, [](char c) { return c == '?' || c == '*'; });
    return text;
}

}  // namespace

std::string ResolveChosenName(dos::Dos& dos, std::string_view text, std::string_view directory,
                              std::string_view wildcard) {
    const std::string_view typed = WithoutBlanks(text);
    const std::string path = IsRelative(typed)
                                 ? dos.ExpandPath(std::string(directory).append(typed))
                                 : dos.ExpandPath(typed);
    const dos::PathParts parts = dos::Dos::SplitPath(path);
    if ((!parts.name.empty() && !parts.extension.empty()) || NamesDirectory(dos, path)) {
        return path;
    }
    const dos::PathParts mask = dos::Dos::SplitPath(wildcard);
    if (parts.name.empty() && parts.extension.empty()) {
        return parts.directory + mask.name + mask.extension;
    }
    if (parts.name.empty()) {
        return parts.directory + mask.name + parts.extension;
    }
    if (HasWildcard(parts.name)) {
        return parts.directory + parts.name + mask.extension;
    }
    return parts.directory + parts.name + WithoutWildcards(mask.extension);
}

}  // namespace korvelin
