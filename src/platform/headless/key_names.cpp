/*
 * Resolves a key name in two stages: first the table of named keys, compared without regard to
 * letter case, then, for a name of one character, the keyboard layout. Every name in the table has
 * at least two characters, so the two stages cannot both match.
 */
#include "platform/headless/key_names.h"

#include <array>
#include <cstdint>

namespace headless {

namespace {

struct KeyName {
    std::string_view name;
    pc::Key key;
};

// The size must equal the number of entries: a larger one would leave empty names at the end, and
// an empty name would then match one instead of being refused.
constexpr std::array<KeyName, 31> kKeyNames = {{
    {"Esc", pc::Key::Esc},         {"Enter", pc::Key::Enter},
    {"Tab", pc::Key::Tab},         {"Backspace", pc::Key::Backspace},
    {"Space", pc::Key::Space},     {"Ins", pc::Key::Ins},
    {"Del", pc::Key::Del},         {"Home", pc::Key::Home},
    {"End", pc::Key::End},         {"PgUp", pc::Key::PgUp},
    {"PgDn", pc::Key::PgDn},       {"Up", pc::Key::Up},
    {"Down", pc::Key::Down},       {"Left", pc::Key::Left},
    {"Right", pc::Key::Right},     {"F1", pc::Key::F1},
    {"F2", pc::Key::F2},           {"F3", pc::Key::F3},
    {"F4", pc::Key::F4},           {"F5", pc::Key::F5},
    {"F6", pc::Key::F6},           {"F7", pc::Key::F7},
    {"F8", pc::Key::F8},           {"F9", pc::Key::F9},
    {"F10", pc::Key::F10},         {"F11", pc::Key::F11},
    {"F12", pc::Key::F12},         {"Gray+", pc::Key::GrayPlus},
    {"Gray-", pc::Key::GrayMinus}, {"Gray*", pc::Key::GrayStar},
    {"Break", pc::Key::Break},
}};

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) {
            return false;
        }
    }
    return true;
}

// Only printable ASCII characters are key names; the others are typed through strings.
std::optional<LayoutKey> KeyByCharacter(char c) {
    // Bytes above 0x7F fail one of the two tests whether char is signed or not.
    if (c <= ' ' || c > '~') {
        return std::nullopt;
    }
    // Lowering first makes X and x the same unshifted key, while ! still comes back as a shifted
    // one.
    return KeyTypingCharacter(static_cast<std::uint8_t>(AsciiLower(c)));
}

}  // namespace

std::optional<LayoutKey> KeyByName(std::string_view name) {
    for (const KeyName& entry : kKeyNames) {
        if (EqualIgnoringCase(entry.name, name)) {
            return LayoutKey{entry.key, false};
        }
    }
    if (name.size() == 1) {
        return KeyByCharacter(name[0]);
    }
    return std::nullopt;
}

}  // namespace headless
