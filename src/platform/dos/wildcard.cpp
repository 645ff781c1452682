#include "platform/dos/wildcard.h"

#include <array>

#include "platform/pc/cp866.h"

namespace dos {
namespace {

constexpr std::size_t kNameField = 8;
constexpr std::size_t kExtensionField = 3;
using FcbName = std::array<char, kNameField + kExtensionField>;

void FillField(char* field, std::size_t width, std::string_view text) {
    for (std::size_t i = 0; i < width && i < text.size(); ++i) {
        if (text[i] == '*') {
            for (std::size_t j = i; j < width; ++j)
                field[j] = '?';
            return;
        }
        field[i] = static_cast<char>(cp866::UpperCase(static_cast<std::uint8_t>(text[i])));
    }
}

// The blank-padded form in which DOS keeps a name in its directory entries and its searches.
FcbName FcbFormOf(std::string_view text) {
    FcbName fcb;
    fcb.fill(' ');
    // "." and ".." are the only names that begin with a dot; they have no extension.
    const std::size_t dot = text.find('.', text.find_first_not_of('.'));
    FillField(fcb.data(), kNameField, text.substr(0, dot));
    if (dot != std::string_view::npos) {
        FillField(fcb.data() + kNameField, kExtensionField, text.substr(dot + 1));
    }
    return fcb;
}

}  // namespace

bool HasWildcard(std::string_view text) {
    return text.find_first_of("?*") != std::string_view::npos;
}

bool MatchesWildcard(std::string_view pattern, std::string_view name) {
    const FcbName wanted = FcbFormOf(pattern);
    const FcbName present = FcbFormOf(name);
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (wanted[i] != '?' && wanted[i] != present[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace dos
