/*
 * Turns command-line arguments into DOS parameters in code page 866. TranslateParameters asks
 * DosNameOfHostPath for a DOS path to an existing file or directory and falls back to AsTyped when
 * there is none. The lookup makes the host path canonical, decides whether it lies below the start
 * directory or the host root, and then collects the 8.3 names directory by directory.
 * TypedParameters skips the lookup and does not touch the file system.
 */
#include "platform/dos/parameter_translation.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/dos/host_directory.h"
#include "platform/pc/cp866.h"

namespace dos {
namespace {

// The host path an argument names, with every directory resolved but the last component kept,
// so that a symbolic link is named by its own name.
std::optional<std::filesystem::path> ExistingHostPath(const std::string& argument,
                                                      const std::filesystem::path& startDirectory) {
    const std::filesystem::path typed(argument);
    const std::filesystem::path path = typed.is_absolute() ? typed : startDirectory / typed;
    // stat follows symbolic links, so a link to a file counts as that file and a dangling link as
    // missing. Devices, sockets and pipes are turned down and stay as typed.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 ||
        (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode))) {
        return std::nullopt;
    }
    std::error_code error;
    const std::filesystem::path name = path.filename();
    // A path such as "sub/" has an empty last component, and "." or ".." is not an entry's own
    // name, so these are made canonical as a whole. Otherwise a ".." would be left in the result
    // and break the comparison by components.
    const bool plainName = !name.empty() && name != "." && name != "..";
    std::filesystem::path canonical =
        plainName ? std::filesystem::canonical(path.parent_path(), error) / name
                  : std::filesystem::canonical(path, error);
    if (error) {
        return std::nullopt;
    }
    return canonical;
}

// The 8.3 names of `relative`'s components below `base`, joined with "\".
std::optional<std::string> DosNamesBelow(std::filesystem::path base,
                                         const std::filesystem::path& relative) {
    std::string dosPath;
    // A component's 8.3 name comes from the listing of the directory that holds it, so `base`
    // moves down one level per round. One component without an entry makes the whole path fail.
    for (const std::filesystem::path& component : relative) {
        Result<std::vector<NamePair>> names = ListHostDirectory(base);
        if (!names) {
            return std::nullopt;
        }
        const NamePair* entry = FindByHostName(*names, component.native());
        if (entry == nullptr) {
            return std::nullopt;
        }
        if (!dosPath.empty()) {
            dosPath += '\\';
        }
        dosPath += entry->dosName;
        base /= component;
    }
    return dosPath;
}

// Compares whole components, so "/home/ab" is not inside "/home/a", although a plain text prefix
// test would say so. A directory counts as inside itself.
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& directory) {
    const auto [mismatch, unused] =
        std::mismatch(directory.begin(), directory.end(), path.begin(), path.end());
    return mismatch == directory.end();
}

std::optional<std::string> DosNameOfHostPath(const std::string& argument,
                                             const std::filesystem::path& startDirectory,
                                             const std::filesystem::path& hostRoot) {
    std::error_code startError;
    std::error_code rootError;
    // Both directories are made canonical because the argument's path will be too. A link in just
    // one of them would make IsInside miss a match.
    const std::filesystem::path start = std::filesystem::canonical(startDirectory, startError);
    const std::filesystem::path root = std::filesystem::canonical(hostRoot, rootError);
    if (startError || rootError) {
        return std::nullopt;
    }
    const std::optional<std::filesystem::path> host = ExistingHostPath(argument, start);
    if (!host) {
        return std::nullopt;
    }
    // The start directory is tried first, as a file in it usually lies below the root as well. Its
    // name has no drive prefix, and a failure here does not fall through to the Z: form.
    if (IsInside(*host, start)) {
        return DosNamesBelow(start, host->lexically_relative(start));
    }
    if (!IsInside(*host, root)) {
        return std::nullopt;
    }
    const std::optional<std::string> fromRoot = DosNamesBelow(root, host->lexically_relative(root));
    if (!fromRoot) {
        return std::nullopt;
    }
    return "Z:\\" + *fromRoot;
}

// Code page 866 for the argument as typed, with "?" for each character the code page lacks: a
// wildcard, so that no file can ever be opened by that name.
std::string AsTyped(std::string_view argument) {
    std::string text;
    for (std::size_t at = 0; at < argument.size();) {
        const cp866::detail::Decoded d =
            cp866::detail::DecodeUtf8(argument.data(), argument.size(), at);
        // Advances by the decoded length, so a character of several bytes gives one byte: the two
        // UTF-8 bytes of "Я" become 0x9F, and those of "é", which the code page lacks, become a
        // single "?".
        at += d.length;
        const std::optional<std::uint8_t> b = cp866::FromCodePoint(d.codePoint);
        text += b ? static_cast<char>(*b) : '?';
    }
    return text;
}

}  // namespace

std::vector<std::string> TranslateParameters(const std::vector<std::string>& arguments,
                                             const std::filesystem::path& startDirectory,
                                             const std::filesystem::path& hostRoot) {
    std::vector<std::string> parameters;
    parameters.reserve(arguments.size());
    for (const std::string& argument : arguments) {
        // An empty argument keeps its place in the list. Joined to the start directory it would
        // name that directory itself.
        if (argument.empty()) {
            parameters.emplace_back();
            continue;
        }
        parameters.push_back(
            DosNameOfHostPath(argument, startDirectory, hostRoot).value_or(AsTyped(argument)));
    }
    return parameters;
}

std::vector<std::string> TypedParameters(const std::vector<std::string>& arguments) {
    std::vector<std::string> parameters;
    parameters.reserve(arguments.size());
    for (const std::string& argument : arguments) {
        parameters.push_back(AsTyped(argument));
    }
    return parameters;
}

}  // namespace dos
