// The PSF reader and the Unicode-table reader over any bytes: a font that reads writes back the
// same bytes, with no row set past its height; a table that reads writes back one that reads the
// same.
#include <algorithm>
#include <optional>
#include <vector>

#include "fuzz/fuzz_files.h"
#include "fuzz/taken_font_checks.h"
#include "model/psf_font.h"
#include "model/psf_unicode_table.h"

namespace {

using korvelin::ConsoleFont;
using korvelin::FontImage;

// Compares over both full lengths: the four-iterator std::equal is also false when one side is
// longer, so input bytes that the decoder passed over and the encoder did not write count as a
// difference.
void CheckFont(const ConsoleFont& font, std::span<const std::uint8_t> bytes) {
    fuzz::CheckTakenFont(font);
    const std::vector<std::uint8_t> encoded = korvelin::EncodePsf(font);
    if (!std::equal(encoded.begin(), encoded.end(), bytes.begin(), bytes.end())) {
        fuzz::Broken("a font read and written again differs from its file");
    }
}

// The lenient reading agrees with the strict one on every table both take.
void CheckReading(korvelin::PsfVersion version, std::span<const std::uint8_t> bytes, int glyphs,
                  const std::optional<korvelin::UnicodeTable>& table) {
    // The lenient reader always returns a table; how far it got is told by glyphsRead and Whole().
    const korvelin::UnicodeTableReading reading =
        korvelin::ReadUnicodeTable(version, bytes, glyphs);
    // The table must have an element for each glyph asked for, even when the bytes end early.
    if (static_cast<int>(reading.table.size()) != glyphs || reading.glyphsRead > glyphs) {
        fuzz::Broken("a table read as far as valid holds another number of glyphs");
    }
    // When the strict reader refused the bytes, the lenient one must say it is not whole; the
    // contents are compared where a strict table exists.
    if (reading.Whole() != table.has_value() || (table && reading.table != *table)) {
        fuzz::Broken("the lenient reading of a table differs from the strict one");
    }
}

void CheckTable(korvelin::PsfVersion version, std::span<const std::uint8_t> bytes, int glyphs) {
    const std::optional<korvelin::UnicodeTable> table =
        korvelin::DecodeUnicodeTable(version, bytes, glyphs);
    // Runs before the early return, so that tables the strict reader refuses are checked too.
    CheckReading(version, bytes, glyphs, table);
    if (!table) {
        return;
    }
    if (static_cast<int>(table->size()) != glyphs) {
        fuzz::Broken("a table holds another number of glyphs than asked for");
    }
    const korvelin::EncodedUnicodeTable encoded = korvelin::EncodeUnicodeTable(version, *table);
    const std::optional<korvelin::UnicodeTable> again =
        korvelin::DecodeUnicodeTable(version, encoded.bytes, glyphs);
    if (!again || korvelin::HasSurrogates(*again)) {
        fuzz::Broken("a table written holds surrogates or does not read");
    }
    // The encoder may leave code points out and counts them. Equality is required when both counts
    // are zero; otherwise the table has to read and be free of surrogates.
    if (encoded.droppedCodePoints == 0 && encoded.droppedSurrogates == 0 && *again != *table) {
        fuzz::Broken("a table written and read again differs");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const korvelin::PsfDecoded decoded = korvelin::DecodePsf(bytes);
    if (decoded.font.has_value() != (decoded.error == korvelin::PsfError::None)) {
        fuzz::Broken("a font was given with an error, or none without one");
    }
    if (decoded.font) {
        CheckFont(*decoded.font, bytes);
        CheckTable(decoded.font->extras.version, decoded.font->extras.unicodeTable,
                   decoded.font->GlyphCount());
    }
    // The first byte picks 1 to 4 glyphs, for example 7 gives 7 % 4 + 1 = 4. It stays part of the
    // table bytes as well. Empty input has no first byte and takes 1.
    const int glyphs = size > 0 ? data[0] % 4 + 1 : 1;
    CheckTable(korvelin::PsfVersion::Psf1, bytes, glyphs);
    CheckTable(korvelin::PsfVersion::Psf2, bytes, glyphs);
    return 0;
}
