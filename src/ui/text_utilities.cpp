/*
 * Formats text, decimal numbers and hexadecimal codes as strings for columns of a given width. The
 * two decimal functions share one template, which converts into a fixed buffer and then pads on
 * the left, while GlyphCodeHex builds on ByteToHex.
 */
#include "ui/text_utilities.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace korvelin {

namespace {

std::string RightAligned(std::string_view digits, std::uint8_t width) {
    // The sizes are compared first because the subtraction is unsigned and would wrap: three
    // digits in width 2 get no blanks.
    std::string text(width > digits.size() ? width - digits.size() : 0, ' ');
    text += digits;
    return text;
}

template <class Integer>
std::string DecimalInWidth(Integer value, std::uint8_t width) {
    // Eleven characters hold the longest value, "-2147483648".
    std::array<char, 11> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    (void)error;
    // From pointer and size: not every standard library has the constructor from two pointers.
    return RightAligned(
        std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())), width);
}

}  // namespace

std::string PadText(std::string_view text, char fill, std::uint8_t width) {
    std::string padded(text.substr(0, std::min<std::size_t>(width, text.size())));
    padded.resize(width, fill);
    return padded;
}

std::string LongToText(std::int32_t value, std::uint8_t width) {
    return DecimalInWidth(value, width);
}

std::string WordToText(std::uint16_t value, std::uint8_t width) {
    return DecimalInWidth(value, width);
}

std::string ByteToHex(std::uint8_t value) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    return {kDigits[value >> 4], kDigits[value & 0x0F]};
}

std::string GlyphCodeHex(int code) {
    const std::string low = ByteToHex(static_cast<std::uint8_t>(code));
    // For 300 the low byte gives "2C" and the high byte "01", whose leading zero substr drops,
    // making "12C".
    return code <= 0xFF ? low : ByteToHex(static_cast<std::uint8_t>(code >> 8)).substr(1) + low;
}

}  // namespace korvelin
