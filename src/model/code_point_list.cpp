/*
 * Turns the characters of a glyph into text and reads such text back. CodePointListText writes
 * each code point through CodePointText. ReadCodePointList goes the other way: it cuts the text at
 * spaces, ReadWord follows the joins inside a word, and ReadCodePoint takes one code point and
 * moves the shared position past it. A refusal at any depth comes back as nothing, and the whole
 * list is then dropped.
 */
#include "model/code_point_list.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/pc/cp866.h"

namespace korvelin {

namespace {

constexpr char32_t kLargestCodePoint = 0x10FFFF;
constexpr std::size_t kMostHexDigits = 6;
constexpr std::size_t kFewestBareHexDigits = 2;
constexpr char kJoin = '+';

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Holds only for characters IsHexDigit accepts. Setting bit 0x20 folds capitals into small
// letters, so 'C' and 'c' both give 12.
char32_t HexValue(char c) {
    if (c <= '9') {
        return static_cast<char32_t>(c - '0');
    }
    return static_cast<char32_t>((c | 0x20) - 'a' + 10);
}

std::size_t HexRun(std::string_view word, std::size_t at) {
    std::size_t end = at;
    while (end < word.size() && IsHexDigit(word[end])) {
        ++end;
    }
    return end - at;
}

bool TakesCodePoint(char32_t c) {
    return c <= kLargestCodePoint && !IsSurrogate(c) && c != 0xFFFE && c != 0xFFFF;
}

// The digit limit is checked first, so the shifts stay within 24 bits; `at` moves only on success.
std::optional<char32_t> HexCodePoint(std::string_view word, std::size_t& at, std::size_t digits) {
    if (digits == 0 || digits > kMostHexDigits) {
        return std::nullopt;
    }
    char32_t value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        value = value << 4 | HexValue(word[at + i]);
    }
    at += digits;
    return value;
}

// One code point of a word from `at`, which moves past it.
std::optional<char32_t> ReadCodePoint(std::string_view word, std::size_t& at) {
    // A digit must follow the "U+": "U+A" is U+000A, while "U+Z" is the letter U joined to Z.
    const bool prefixed = word.size() - at > 2 && (word[at] == 'U' || word[at] == 'u') &&
                          word[at + 1] == '+' && IsHexDigit(word[at + 2]);
    if (prefixed) {
        at += 2;
        return HexCodePoint(word, at, HexRun(word, at));
    }
    const std::size_t digits = HexRun(word, at);
    const std::size_t after = at + digits;
    // One digit alone stands for itself, so "A" is the letter but "AB" is U+00AB. In "ABZ" the run
    // ends at neither a join nor the word's end, so only "A" is taken and ReadWord then refuses
    // the "B".
    if (digits >= kFewestBareHexDigits && (after == word.size() || word[after] == kJoin)) {
        return HexCodePoint(word, at, digits);
    }
    return cp866::ToCodePoint(static_cast<std::uint8_t>(word[at++]));
}

// A word's code points, one alone or several joined into a sequence.
std::optional<std::vector<char32_t>> ReadWord(std::string_view word) {
    std::vector<char32_t> codePoints;
    std::size_t at = 0;
    while (true) {
        const std::optional<char32_t> c = ReadCodePoint(word, at);
        if (!c || !TakesCodePoint(*c)) {
            return std::nullopt;
        }
        codePoints.push_back(*c);
        if (at == word.size()) {
            return codePoints;
        }
        // A join needs something after it, which also keeps `at` inside the word for the next
        // ReadCodePoint. A first "+" is already taken as a character, so "+++" is a sequence of
        // two plus signs.
        if (word[at] != kJoin || at + 1 == word.size()) {
            return std::nullopt;
        }
        ++at;
    }
}

}  // namespace

std::string CodePointText(char32_t codePoint) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string digits;
    // Runs on after the value is used up until there are four digits: 0x41 gives "0041" and 0
    // gives "0000".
    for (char32_t rest = codePoint; rest != 0 || digits.size() < 4; rest >>= 4) {
        digits.insert(digits.begin(), kDigits[rest & 0xF]);
    }
    return "U+" + digits;
}

std::string CodePointListText(const GlyphCharacters& characters) {
    std::string text;
    const auto part = [&text] {
        if (!text.empty()) {
            text += ' ';
        }
    };
    for (const char32_t c : characters.codePoints) {
        part();
        text += CodePointText(c);
    }
    for (const std::vector<char32_t>& sequence : characters.sequences) {
        part();
        for (std::size_t i = 0; i < sequence.size(); ++i) {
            text += (i == 0 ? "" : "+") + CodePointText(sequence[i]);
        }
    }
    return text;
}

CodePointListReading ReadCodePointList(std::string_view text) {
    GlyphCharacters characters;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        // The last word has no space after it; find then gives npos, which min cuts to the text's
        // end.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::optional<std::vector<char32_t>> word = ReadWord(text.substr(at, end - at));
        if (!word) {
            return {std::nullopt, at};
        }
        if (word->size() == 1) {
            characters.codePoints.push_back(word->front());
        } else {
            characters.sequences.push_back(*word);
        }
        at = end;
    }
    return {std::move(characters), 0};
}

}  // namespace korvelin
