/*
 * Writes PSF1 and PSF2 fonts as strings: header, glyphs, then the table exactly as given. Header
 * fields come from the arguments and aren't compared with the length of `glyphs`, so a caller can
 * also build a file that contradicts itself.
 */
#include "support/psf_bytes.h"

namespace testsupport {

namespace {

void PutWord(std::string& out, std::uint32_t word) {
    // Lowest byte first, as PSF2 stores its words, whatever the host's byte order.
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>(word >> shift & 0xFF));
    }
}

}  // namespace

std::string DistinctGlyphs(int glyphCount, int height) {
    std::string glyphs;
    for (int code = 0; code < glyphCount; ++code) {
        for (int row = 0; row < height; ++row) {
            // code * 7 repeats after 256 codes once cut to a byte, so the second half is shifted
            // by 101: row 0 is 1 for code 0 and 102 for code 256.
            glyphs.push_back(static_cast<char>(code * 7 + row * 29 + code / 256 * 101 + 1));
        }
    }
    return glyphs;
}

std::string Psf1Bytes(const std::string& glyphs, int glyphCount, int height, std::uint8_t modeBits,
                      const std::string& table) {
    std::string out = "\x36\x04";
    out.push_back(static_cast<char>(modeBits | (glyphCount == 512 ? 0x01 : 0x00)));
    out.push_back(static_cast<char>(height));
    return out + glyphs + table;
}

std::string Psf2Bytes(const std::string& glyphs, const Psf2Layout& layout,
                      const std::string& table) {
    // Rows are padded to whole bytes: a width of 9 takes 2.
    const auto rowBytes = static_cast<std::uint32_t>((layout.width + 7) / 8);
    std::string out = "\x72\xB5\x4A\x86";
    PutWord(out, 0);
    PutWord(out, static_cast<std::uint32_t>(32 + layout.headerTail.size()));
    PutWord(out, layout.flags);
    PutWord(out, static_cast<std::uint32_t>(layout.glyphCount));
    PutWord(out, layout.glyphSize != 0 ? layout.glyphSize
                                       : rowBytes * static_cast<std::uint32_t>(layout.height));
    PutWord(out, static_cast<std::uint32_t>(layout.height));
    PutWord(out, static_cast<std::uint32_t>(layout.width));
    return out + layout.headerTail + glyphs + table;
}

}  // namespace testsupport
