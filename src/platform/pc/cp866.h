// Code page 866 text: compile-time conversion of UTF-8 literals and the tables back to Unicode.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cp866 {

// Unicode for bytes 80h..FFh: Cyrillic, box drawing, blocks and the signs of the upper row.
inline constexpr std::array<char32_t, 128> kUpperHalf = {
    // 80h..9Fh: А..Я
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B,
    0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    // A0h..AFh: а..п
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F,
    // B0h..DFh: shades, box drawing and blocks
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    // E0h..EFh: р..я
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B,
    0x044C, 0x044D, 0x044E, 0x044F,
    // F0h..FFh: Ё ё Є є Ї ї Ў ў ° ∙ · √ № ¤ ■ and the no-break space
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E, 0x00B0, 0x2219, 0x00B7, 0x221A,
    0x2116, 0x00A4, 0x25A0, 0x00A0};

// What the ROM font draws for the control codes 00h..1Fh, and for 7Fh, as Unicode. Code 0 is
// drawn blank, so it stands as a space.
inline constexpr std::array<char32_t, 32> kControlGlyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
inline constexpr char32_t kDeleteGlyph = 0x2302;

// The byte for a code point, or nothing when code page 866 has no such character. Plain ASCII
// (control codes included) maps to itself; the graphic forms of the control codes are accepted
// too, so that a screen picture written as text converts back to its codes.
constexpr std::optional<std::uint8_t> FromCodePoint(char32_t c) {
    if (c < 0x80) {
        return static_cast<std::uint8_t>(c);
    }
    for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
        if (kUpperHalf[i] == c) {
            return static_cast<std::uint8_t>(0x80 + i);
        }
    }
    for (std::size_t i = 1; i < kControlGlyphs.size(); ++i) {
        if (kControlGlyphs[i] == c) {
            return static_cast<std::uint8_t>(i);
        }
    }
    if (c == kDeleteGlyph) {
        return 0x7F;
    }
    return std::nullopt;
}

// The Unicode character of a byte as text (control codes stay control codes).
constexpr char32_t ToCodePoint(std::uint8_t b) {
    return b < 0x80 ? static_cast<char32_t>(b) : kUpperHalf[b - 0x80];
}

// The Unicode character that shows what a screen cell draws: the graphic forms for 00h..1Fh and
// 7Fh, and blanks for 00h and FFh.
constexpr char32_t ToScreenCodePoint(std::uint8_t b) {
    if (b < 0x20) {
        return kControlGlyphs[b];
    }
    if (b == 0x7F) {
        return kDeleteGlyph;
    }
    if (b == 0xFF) {
        return 0x20;
    }
    return ToCodePoint(b);
}

// Upper case for the Latin and Cyrillic letters of the code page; every other byte stays.
constexpr std::uint8_t UpperCase(std::uint8_t b) {
    if (b >= 0x61 && b <= 0x7A)
        return b - 0x20;
    if (b >= 0xA0 && b <= 0xAF)
        return b - 0x20;
    if (b >= 0xE0 && b <= 0xEF)
        return b - 0x50;
    return b;
}
std::string UpperCase(std::string_view text);

// Lower case, the inverse of UpperCase for the letters it changes.
constexpr std::uint8_t LowerCase(std::uint8_t b) {
    if (b >= 0x41 && b <= 0x5A)
        return b + 0x20;
    if (b >= 0x80 && b <= 0x8F)
        return b + 0x20;
    if (b >= 0x90 && b <= 0x9F)
        return b + 0x50;
    return b;
}
std::string LowerCase(std::string_view text);

// Runtime conversions for host names, program parameters, typed text and screen dumps.
std::optional<std::string> FromUtf8(std::string_view utf8);
std::string ToUtf8(std::string_view text);
std::string ToUtf8Screen(std::string_view cells);
void AppendUtf8(std::string& out, char32_t c);

namespace detail {

struct Decoded {
    char32_t codePoint;
    std::size_t length;
};

constexpr Decoded DecodeUtf8(const char* s, std::size_t size, std::size_t at) {
    const auto b0 = static_cast<unsigned char>(s[at]);
    auto continuation = [&](std::size_t i) -> char32_t {
        if (at + i >= size || (static_cast<unsigned char>(s[at + i]) & 0xC0) != 0x80) {
            return 0xFFFFFFFF;
        }
        return static_cast<unsigned char>(s[at + i]) & 0x3F;
    };
    if (b0 < 0x80)
        return {b0, 1};
    if ((b0 & 0xE0) == 0xC0)
        return {((b0 & 0x1Fu) << 6) | continuation(1), 2};
    if ((b0 & 0xF0) == 0xE0) {
        return {((b0 & 0x0Fu) << 12) | (continuation(1) << 6) | continuation(2), 3};
    }
    if ((b0 & 0xF8) == 0xF0) {
        return {((b0 & 0x07u) << 18) | (continuation(1) << 12) | (continuation(2) << 6) |
                    continuation(3),
                4};
    }
    return {0xFFFFFFFF, 1};
}

template <std::size_t N>
struct Utf8Literal {
    char bytes[N]{};
    consteval Utf8Literal(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i)
            bytes[i] = s[i];
    }
    static constexpr std::size_t size = N - 1;  // without the terminating zero
};

template <Utf8Literal S>
consteval std::size_t EncodedLength() {
    std::size_t count = 0;
    for (std::size_t at = 0; at < S.size; at += DecodeUtf8(S.bytes, S.size, at).length) {
        ++count;
    }
    return count;
}

template <Utf8Literal S>
consteval std::array<char, EncodedLength<S>() + 1> Encode() {
    std::array<char, EncodedLength<S>() + 1> out{};
    std::size_t n = 0;
    for (std::size_t at = 0; at < S.size;) {
        const Decoded d = DecodeUtf8(S.bytes, S.size, at);
        const std::optional<std::uint8_t> b = FromCodePoint(d.codePoint);
        if (!b) {
            throw "character outside code page 866";  // makes the literal fail to compile
        }
        out[n++] = static_cast<char>(*b);
        at += d.length;
    }
    return out;
}

template <Utf8Literal S>
inline constexpr auto kEncoded = Encode<S>();

}  // namespace detail

namespace literals {

// "Сохpанить"_866 is the code page 866 bytes of the UTF-8 literal, fixed at compile time.
template <detail::Utf8Literal S>
consteval std::string_view operator""_866() {
    return {detail::kEncoded<S>.data(), detail::kEncoded<S>.size() - 1};
}

}  // namespace literals

}  // namespace cp866
