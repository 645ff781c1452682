#include "platform/headless/keyboard_layout.h"

#include <array>
#include <string_view>

#include "platform/pc/cp866.h"

namespace headless {

namespace {

using namespace cp866::literals;

// The Russian layout puts its letters on the keys of the US letters and some punctuation, in
// this order.
constexpr std::array kRussianKeys = {
    pc::Key::Q,     pc::Key::W,         pc::Key::E,           pc::Key::R,
    pc::Key::T,     pc::Key::Y,         pc::Key::U,           pc::Key::I,
    pc::Key::O,     pc::Key::P,         pc::Key::LeftBracket, pc::Key::RightBracket,
    pc::Key::A,     pc::Key::S,         pc::Key::D,           pc::Key::F,
    pc::Key::G,     pc::Key::H,         pc::Key::J,           pc::Key::K,
    pc::Key::L,     pc::Key::Semicolon, pc::Key::Apostrophe,  pc::Key::Z,
    pc::Key::X,     pc::Key::C,         pc::Key::V,           pc::Key::B,
    pc::Key::N,     pc::Key::M,         pc::Key::Comma,       pc::Key::Period,
    pc::Key::Grave,
};
constexpr std::string_view kRussianLower = "йцукенгшщзхъфывапролджэячсмитьбюё"_866;
constexpr std::string_view kRussianUpper = "ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮЁ"_866;
static_assert(kRussianLower.size() == kRussianKeys.size());
static_assert(kRussianUpper.size() == kRussianKeys.size());

// The US layout is what the BIOS's own tables type, so the keys from Esc to Space are searched
// for the character with and without Shift.
std::optional<LayoutKey> UsKeyTyping(std::uint8_t character) {
    for (int k = static_cast<int>(pc::Key::Esc); k <= static_cast<int>(pc::Key::Space); ++k) {
        const auto key = static_cast<pc::Key>(k);
        if ((*pc::BiosKeyCode(key, {}) & 0xFF) == character) {
            return LayoutKey{key, false};
        }
        if ((*pc::BiosKeyCode(key, {.shift = true}) & 0xFF) == character) {
            return LayoutKey{key, true};
        }
    }
    return std::nullopt;
}

std::optional<LayoutKey> RussianKeyTyping(std::uint8_t character) {
    const char c = static_cast<char>(character);
    if (const std::size_t at = kRussianLower.find(c); at != std::string_view::npos) {
        return LayoutKey{kRussianKeys[at], false};
    }
    if (const std::size_t at = kRussianUpper.find(c); at != std::string_view::npos) {
        return LayoutKey{kRussianKeys[at], true};
    }
    return std::nullopt;
}

}  // namespace

std::optional<LayoutKey> KeyTypingCharacter(std::uint8_t character) {
    // Shift-Tab and the Alt codes have character 0 as well, but no key types it.
    if (character == 0) {
        return std::nullopt;
    }
    if (character < 0x80) {
        return UsKeyTyping(character);
    }
    return RussianKeyTyping(character);
}

std::uint16_t TypedCharacterCode(std::uint8_t character) {
    if (const std::optional<LayoutKey> key = KeyTypingCharacter(character)) {
        return pc::TypedKeyCode(key->key, character);
    }
    return character;
}

}  // namespace headless
