/*
 * Defines what a long name may be, how it maps to and from host names, and how wildcards match it.
 * Long names here are CP866 text while host names are UTF-8, so the two mapping functions convert
 * between them. Comparisons without regard to case fold both sides with cp866::UpperCase first.
 */
#include "platform/dos/long_names.h"

#include <algorithm>

#include "platform/pc/cp866.h"

namespace dos {
namespace {

constexpr std::string_view kForbiddenLong = "\\/:*?\"<>|";

// Iterative matching with one backtrack point per "*": linear in practice, and never exponential
// on a pattern of many stars.
bool MatchesFolded(std::string_view pattern, std::string_view name) {
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t starAt = std::string_view::npos;
    std::size_t resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            resumeAt = n;
        } else if (starAt != std::string_view::npos) {
            // Lets the last star swallow one more character and tries again behind it. For "*AB"
            // on "AAB" the first try fails at the second A, then the star takes one A and the rest
            // fits.
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    // The name is used up, so only stars, which can match nothing, may remain in the pattern.
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

}  // namespace

bool IsForbiddenLongNameCharacter(char c) {
    // Without the cast, CP866 letters from 0x80 up would be negative where char is signed and
    // would count as control characters.
    return static_cast<unsigned char>(c) < 0x20 || kForbiddenLong.find(c) != std::string_view::npos;
}

bool IsLongName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           std::none_of(name.begin(), name.end(), IsForbiddenLongNameCharacter);
}

std::string LongNameOf(const NamePair& names) {
    const std::optional<std::string> own = cp866::FromUtf8(names.hostName);
    // A host name that CP866 cannot express, or that holds a forbidden character, is shown by its
    // DOS name.
    if (!own || !IsLongName(*own)) {
        return names.dosName;
    }
    // A name that differs from its DOS name only by case is shown in the DOS form: "readme.txt" as
    // "README.TXT".
    if (cp866::UpperCase(*own) == names.dosName) {
        return names.dosName;
    }
    return *own;
}

std::optional<std::string> HostNameForLongName(std::string_view component) {
    if (!IsLongName(component)) {
        return std::nullopt;
    }
    const std::string upper = cp866::UpperCase(component);
    if (IsShortName(upper)) {
        return HostNameFor(upper);
    }
    return cp866::ToUtf8(component);
}

bool MatchesLongWildcard(std::string_view pattern, std::string_view name) {
    const std::string foldedPattern = cp866::UpperCase(pattern);
    const std::string foldedName = cp866::UpperCase(name);
    if (MatchesFolded(foldedPattern, foldedName)) {
        return true;
    }
    // By DOS custom "*.*" also matches names without a dot. For "README" the ".*" is dropped and
    // the remaining "*" matches; "A.B" needs no such help and matches above.
    const std::string_view anyExtension = ".*";
    return foldedPattern.ends_with(anyExtension) && foldedName.find('.') == std::string::npos &&
           MatchesFolded(std::string_view(foldedPattern)
                             .substr(0, foldedPattern.size() - anyExtension.size()),
                         foldedName);
}

}  // namespace dos
