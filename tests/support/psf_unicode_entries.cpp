/*
 * Turns the Unicode table of a PSF font into text entries, glyph by glyph, and fetches psfxtable's
 * listing of such a table as well. PsfUnicodeEntries asks the header whether there is a table,
 * finds it behind the glyphs and passes it to the reader for the font's version. Both readers keep
 * an open list for the current glyph and start another at each end mark, so a complete table
 * leaves one list too many, which is dropped. EntriesLine then sets one glyph's entries in listing
 * order.
 */
#include "support/psf_unicode_entries.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <sstream>

#include "support/run_process.h"

namespace testsupport {

namespace {

unsigned Byte(const std::string& bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

// PSF1: 16-bit little-endian units; FFFEh starts a sequence, FFFFh ends a glyph.
std::optional<std::vector<std::vector<std::string>>> Psf1Entries(const std::string& table,
                                                                 int glyphs) {
    // The last list is the one being filled. For 256 glyphs, 256 end marks make 257 lists; fewer
    // mean that the table was cut short.
    std::vector<std::vector<std::string>> entries(1);
    bool inSequence = false;
    for (std::size_t at = 0; at + 1 < table.size(); at += 2) {
        // All glyphs are ended, so whatever follows in the file is ignored.
        if (static_cast<int>(entries.size()) > glyphs) {
            break;
        }
        const char32_t unit = Byte(table, at) | Byte(table, at + 1) << 8;
        if (unit == 0xFFFF) {
            entries.emplace_back();
            inSequence = false;
        } else if (unit == 0xFFFE) {
            // An empty entry is opened for the code points to come; another FFFEh opens the next
            // sequence, and the glyph's end mark closes the last one.
            entries.back().push_back("");
            inSequence = true;
        } else if (inSequence) {
            std::string& sequence = entries.back().back();
            sequence += (sequence.empty() ? "" : "+") + CodePointName(unit);
        } else {
            entries.back().push_back(CodePointName(unit));
        }
    }
    if (static_cast<int>(entries.size()) <= glyphs) {
        return std::nullopt;
    }
    entries.pop_back();
    return entries;
}

// PSF2: UTF-8; FEh starts a sequence, FFh ends a glyph.
std::optional<std::vector<std::vector<std::string>>> Psf2Entries(const std::string& table,
                                                                 int glyphs) {
    std::vector<std::vector<std::string>> entries(1);
    bool inSequence = false;
    std::size_t at = 0;
    while (at < table.size() && static_cast<int>(entries.size()) <= glyphs) {
        const unsigned lead = Byte(table, at);
        // FFh and FEh never occur in UTF-8, so they can be tested for before anything is decoded.
        if (lead == 0xFF) {
            entries.emplace_back();
            inSequence = false;
            ++at;
            continue;
        }
        if (lead == 0xFE) {
            entries.back().push_back("");
            inSequence = true;
            ++at;
            continue;
        }
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The shifted mask strips the length bits from the lead byte: 1Fh for two bytes, 0Fh for
        // three, 07h for four. D0h 90h gives 10h << 6 | 10h = 0410h.
        char32_t value = length == 1 ? lead : lead & (0x7F >> length);
        for (int i = 1; i < length && at + static_cast<std::size_t>(i) < table.size(); ++i) {
            value = value << 6 | (Byte(table, at + static_cast<std::size_t>(i)) & 0x3F);
        }
        // May step past the end when the last character is cut off; the loop then stops with the
        // glyph unended, and the result is nothing.
        at += static_cast<std::size_t>(length);
        if (inSequence) {
            std::string& sequence = entries.back().back();
            sequence += (sequence.empty() ? "" : "+") + CodePointName(value);
        } else {
            entries.back().push_back(CodePointName(value));
        }
    }
    if (static_cast<int>(entries.size()) <= glyphs) {
        return std::nullopt;
    }
    entries.pop_back();
    return entries;
}

// Either of two mode bits announces a PSF1 table; in PSF2 it is bit 0 of the flags word, whose low
// byte is at 12. Version 0 must be ruled out first, as it would be read like PSF2.
bool AnnouncesTable(const ConsoleFontFile& font) {
    if (font.version == 1) {
        return (Byte(font.psf, 2) & 0x06) != 0;
    }
    return (Byte(font.psf, 12) & 0x01) != 0;
}

}  // namespace

std::string CodePointName(char32_t codePoint) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(codePoint));
    return text;
}

std::optional<std::vector<std::vector<std::string>>> PsfUnicodeEntries(
    const ConsoleFontFile& font) {
    if (font.version == 0 || !AnnouncesTable(font)) {
        return std::nullopt;
    }
    const std::size_t glyphBytes = static_cast<std::size_t>(font.glyphCount) *
                                   static_cast<std::size_t>(font.height) *
                                   static_cast<std::size_t>((font.width + 7) / 8);
    // For a PSF1 font of 256 glyphs and 16 lines this is 4 + 4096 = 4100.
    const std::size_t start = static_cast<std::size_t>(font.headerSize) + glyphBytes;
    // substr throws for a start past the end, so glyphs that are cut short are caught here.
    if (start > font.psf.size()) {
        return std::nullopt;
    }
    const std::string table = font.psf.substr(start);
    return font.version == 1 ? Psf1Entries(table, font.glyphCount)
                             : Psf2Entries(table, font.glyphCount);
}

std::string EntriesLine(const std::vector<std::string>& entries) {
    std::string line;
    for (const bool sequences : {false, true}) {
        for (const std::string& entry : entries) {
            // The search starts at 2 to pass over the plus of "U+"; a later one joins code points
            // and marks a sequence. Two passes keep the table's order within both groups.
            if ((entry.find('+', 2) != std::string::npos) == sequences) {
                line += (line.empty() ? "" : " ") + entry;
            }
        }
    }
    return line;
}

std::string PsfxtableText(const TempDir& dir, const std::string& psf) {
    const ProcessResult result =
        RunProcess("/usr/bin/psfxtable", {"-i", psf, "-ot", "table.txt"}, dir.Path());
    // EXPECT records the failure without leaving the function, so the lines of table.txt are still
    // gathered.
    EXPECT_EQ(result.exitCode, 0) << psf << ": " << result.standardError;
    std::istringstream in(dir.ReadFile("table.txt"));
    std::string lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with('#')) {
            lines += line + "\n";
        }
    }
    return lines;
}

}  // namespace testsupport
