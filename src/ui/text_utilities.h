// Small text conversions that the panels, dialogs and exports share: padding, numbers, hex bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvelin {

// The first `width` characters of `text`, filled up with `fill` to exactly `width` characters.
std::string PadText(std::string_view text, char fill, std::uint8_t width);

// Decimal, blanks in front up to `width` columns; a longer number is never cut.
std::string LongToText(std::int32_t value, std::uint8_t width);
std::string WordToText(std::uint16_t value, std::uint8_t width);

// Two upper-case hexadecimal digits, the leading zero kept.
std::string ByteToHex(std::uint8_t value);
// A glyph code 0..511 in upper-case hexadecimal: two digits below 256 ("41"), three from there
// ("12C"), as the footers and the export name the glyphs of a font of 512.
std::string GlyphCodeHex(int code);

}  // namespace korvelin
