/*
 * Converts whole strings at run time by passing each byte or code point through the header's
 * constexpr functions and tables, so run-time text and compile-time literals share one mapping.
 * Both UTF-8 writers build their output with AppendUtf8 and differ only in how they treat control
 * codes and FFh.
 */
#include "platform/pc/cp866.h"

namespace cp866 {

std::string UpperCase(std::string_view text) {
    std::string out(text);
    // The cast to an unsigned byte picks the single-byte overload and keeps codes from 80h up from
    // turning negative where char is signed.
    for (char& c : out)
        c = static_cast<char>(UpperCase(static_cast<std::uint8_t>(c)));
    return out;
}

std::string LowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(LowerCase(static_cast<std::uint8_t>(c)));
    return out;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // 0410h becomes D0h 90h.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::optional<std::string> FromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const detail::Decoded d = detail::DecodeUtf8(utf8.data(), utf8.size(), at);
        // A broken sequence decodes to a value outside the tables, so it fails the whole
        // conversion just as an unsupported character does.
        const std::optional<std::uint8_t> b = FromCodePoint(d.codePoint);
        if (!b) {
            return std::nullopt;
        }
        out += static_cast<char>(*b);
        at += d.length;
    }
    return out;
}

std::string ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text)
        AppendUtf8(out, ToCodePoint(static_cast<std::uint8_t>(c)));
    return out;
}

std::string ToUtf8Screen(std::string_view cells) {
    std::string out;
    // Three bytes per cell is the most any screen character needs, so the string never regrows.
    out.reserve(cells.size() * 3);
    for (char c : cells)
        AppendUtf8(out, ToScreenCodePoint(static_cast<std::uint8_t>(c)));
    return out;
}

}  // namespace cp866
