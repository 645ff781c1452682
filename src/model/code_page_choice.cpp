/*
 * Parses, writes and looks up the text that names one font of a code-page file.
 * SplitChosenFileName cuts a name at its last "#" and lets ParseCodePageFontChoice judge the rest;
 * FindCodePageFont then matches the choice against a file's fonts.
 */
#include "model/code_page_choice.h"

#include <charconv>

namespace korvelin {

namespace {

constexpr int kLargestCodePage = 65535;
constexpr int kLargestHeight = 32;

// A decimal number of 1..largest, digits only.
std::optional<int> Number(std::string_view text, int largest) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Parsing stops at the first character that is no digit, so "14x" fails by not reaching the
    // end. The test for empty text comes first, as front() needs a character.
    if (text.empty() || error != std::errc{} || stop != end || text.front() == '-' || value < 1 ||
        value > largest) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<CodePageFontChoice> ParseCodePageFontChoice(std::string_view text) {
    const std::size_t slash = text.find('/');
    // Without a slash this takes the whole text.
    const std::optional<int> codePage = Number(text.substr(0, slash), kLargestCodePage);
    if (!codePage) {
        return std::nullopt;
    }
    CodePageFontChoice choice{static_cast<std::uint16_t>(*codePage), std::nullopt};
    if (slash != std::string_view::npos) {
        choice.height = Number(text.substr(slash + 1), kLargestHeight);
        // A slash promises a height: "866/" is refused, not read as "866".
        if (!choice.height) {
            return std::nullopt;
        }
    }
    return choice;
}

ChosenFileName SplitChosenFileName(std::string_view name) {
    const std::size_t hash = name.rfind('#');
    // A "#" at the very start would leave no file name, so "#866" is a file's name.
    if (hash == std::string_view::npos || hash == 0) {
        return {std::string(name), std::nullopt};
    }
    const std::optional<CodePageFontChoice> choice = ParseCodePageFontChoice(name.substr(hash + 1));
    // What follows is no choice, so the "#" belongs to the name, as in "a#b.cpi".
    if (!choice) {
        return {std::string(name), std::nullopt};
    }
    return {std::string(name.substr(0, hash)), choice};
}

std::optional<std::size_t> FindCodePageFont(const CodePageFile& file,
                                            const CodePageFontChoice& choice) {
    for (std::size_t i = 0; i < file.fonts.size(); ++i) {
        const CodePageFont& font = file.fonts[i];
        // Without a height, the first font of the code page matches, whatever its height.
        if (font.codePage == choice.codePage && (!choice.height || font.height == *choice.height)) {
            return i;
        }
    }
    return std::nullopt;
}

// Writes the form that ParseCodePageFontChoice reads back to the same choice, for values within
// its ranges.
std::string CodePageChoiceText(const CodePageFontChoice& choice) {
    std::string text = std::to_string(choice.codePage);
    if (choice.height) {
        text += "/" + std::to_string(*choice.height);
    }
    return text;
}

}  // namespace korvelin
