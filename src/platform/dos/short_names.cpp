#include "platform/dos/short_names.h"

#include <algorithm>
#include <set>

#include "platform/pc/cp866.h"

namespace dos {
namespace {

constexpr std::size_t kNameLength = 8;
constexpr std::size_t kExtensionLength = 3;
constexpr std::string_view kForbidden = " \"*+,./:;<=>?[\\]|";

bool IsShortPart(std::string_view part, std::size_t maxLength) {
    return part.size() <= maxLength &&
           std::none_of(part.begin(), part.end(), IsForbiddenNameCharacter);
}

// The characters of one part of a long name that an alias can keep, upper-cased: characters that
// code page 866 lacks or that DOS forbids become "_", blanks and dots are dropped.
std::string AliasPart(std::string_view utf8) {
    std::string kept;
    for (std::size_t at = 0; at < utf8.size();) {
        const cp866::detail::Decoded d = cp866::detail::DecodeUtf8(utf8.data(), utf8.size(), at);
        at += d.length;
        if (d.codePoint == ' ' || d.codePoint == '.') {
            continue;
        }
        const std::optional<std::uint8_t> b = cp866::FromCodePoint(d.codePoint);
        const bool usable = b && !IsForbiddenNameCharacter(static_cast<char>(*b));
        kept += usable ? static_cast<char>(cp866::UpperCase(*b)) : '_';
    }
    return kept;
}

struct AliasBasis {
    std::string name;
    std::string extension;
};

AliasBasis BasisOf(std::string_view hostName) {
    const std::size_t firstKept = hostName.find_first_not_of('.');
    std::string_view rest =
        firstKept == std::string_view::npos ? std::string_view{} : hostName.substr(firstKept);
    std::string_view extension;
    const std::size_t dot = rest.rfind('.');
    if (dot != std::string_view::npos) {
        extension = rest.substr(dot + 1);
        rest = rest.substr(0, dot);
    }
    AliasBasis basis{AliasPart(rest), AliasPart(extension)};
    basis.extension.resize(std::min(basis.extension.size(), kExtensionLength));
    return basis;
}

// FNV-1a, folded to 16 bits: the same name gives the same alias in every run.
std::uint16_t NameHash(std::string_view hostName) {
    std::uint32_t hash = 2166136261u;
    for (const char c : hostName) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<std::uint16_t>(hash ^ (hash >> 16));
}

// The first two characters of the name and a hash of the whole host name, as Windows makes its
// aliases: an alias then depends on its own name alone, not on which other long names share the
// directory, so it stays the same while files come and go around it.
std::string AliasFor(const AliasBasis& basis, std::uint16_t hash, int number) {
    static constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string stem = basis.name.substr(0, 2);
    for (int shift = 12; shift >= 0; shift -= 4) {
        stem += kHexDigits[(hash >> shift) & 0xF];
    }
    const std::string tail = "~" + std::to_string(number);
    std::string alias = stem.substr(0, kNameLength - tail.size()) + tail;
    if (!basis.extension.empty()) {
        alias += "." + basis.extension;
    }
    return alias;
}

}  // namespace

bool IsForbiddenNameCharacter(char c) {
    return static_cast<unsigned char>(c) < 0x20 || kForbidden.find(c) != std::string_view::npos;
}

bool IsShortName(std::string_view name) {
    const std::size_t dot = name.find('.');
    const std::string_view base = name.substr(0, dot);
    if (base.empty() || !IsShortPart(base, kNameLength)) {
        return false;
    }
    if (dot == std::string_view::npos) {
        return true;
    }
    const std::string_view extension = name.substr(dot + 1);
    return !extension.empty() && IsShortPart(extension, kExtensionLength);
}

std::optional<std::string> NormalizeComponent(std::string_view component) {
    const std::size_t dot = component.find('.');
    std::string_view base = component.substr(0, dot);
    std::string_view extension =
        dot == std::string_view::npos ? std::string_view{} : component.substr(dot + 1);
    if (base.empty() || !IsShortPart(base, base.size()) ||
        !IsShortPart(extension, extension.size())) {
        return std::nullopt;
    }
    base = base.substr(0, kNameLength);
    extension = extension.substr(0, kExtensionLength);
    std::string normal = cp866::UpperCase(base);
    if (!extension.empty()) {
        normal += "." + cp866::UpperCase(extension);
    }
    return normal;
}

std::string HostNameFor(std::string_view dosName) {
    return cp866::ToUtf8(cp866::LowerCase(dosName));
}

std::vector<NamePair> AssignShortNames(std::vector<std::string> hostNames) {
    std::sort(hostNames.begin(), hostNames.end());
    std::vector<NamePair> pairs;
    pairs.reserve(hostNames.size());
    std::set<std::string> taken;
    for (const std::string& hostName : hostNames) {
        std::string own;
        if (hostName.front() != '.') {
            if (const std::optional<std::string> cp = cp866::FromUtf8(hostName)) {
                own = cp866::UpperCase(*cp);
            }
        }
        const bool keepsOwn = IsShortName(own) && taken.insert(own).second;
        pairs.push_back({hostName, keepsOwn ? own : std::string{}});
    }
    // Only two names with the same hash need the number: the later one in byte order goes on to ~2.
    for (NamePair& pair : pairs) {
        if (!pair.dosName.empty()) {
            continue;
        }
        const AliasBasis basis = BasisOf(pair.hostName);
        const std::uint16_t hash = NameHash(pair.hostName);
        for (int number = 1; pair.dosName.empty(); ++number) {
            std::string alias = AliasFor(basis, hash, number);
            if (taken.insert(alias).second) {
                pair.dosName = std::move(alias);
            }
        }
    }
    return pairs;
}

}  // namespace dos
