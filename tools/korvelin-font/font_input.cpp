/*
 * Turns a file on the host into an InputFont. The file is read whole, unpacked when it has the
 * gzip magic, and handed to the decoder its signature calls for; the name is consulted only when
 * no signature matches. DecodeBySignature records the format and the notes in `input` as it goes
 * and returns the font separately, which ReadInputFont stores once decoding has succeeded.
 */
#include "font_input.h"

#include <cstdint>
#include <span>
#include <utility>

#include "bdf_font.h"
#include "host_files.h"
#include "model/gzip_bytes.h"
#include "model/psf_font.h"
#include "png_sheet.h"
#include "psf_file.h"
#include "raw_font.h"

namespace fonttool {

namespace {

// Far above any font of 512 glyphs in any of the formats, BDF included.
constexpr std::size_t kLargestInput = std::size_t{64} << 20;

// The decoders see bytes and not files, so their messages get the path here. A message from
// ReadHostFile carries its path already and does not come through this.
template <class T>
Outcome<T> InFile(const std::filesystem::path& path, Outcome<T> outcome) {
    if (!outcome) {
        return Failure{path.string() + ": " + outcome.Message()};
    }
    return outcome;
}

Outcome<korvelin::ConsoleFont> DecodeBySignature(std::span<const std::uint8_t> bytes,
                                                 const std::filesystem::path& path,
                                                 InputFont& input) {
    if (korvelin::HasPsfMagic(bytes)) {
        // HasPsfMagic has accepted the bytes, so the first one exists and is enough to tell the
        // versions apart: 0x36 begins the PSF1 magic.
        input.format.format = bytes[0] == 0x36 ? FontFormat::Psf1 : FontFormat::Psf2;
        return DecodePsfFile(bytes);
    }
    if (HasPngSignature(bytes)) {
        input.format.format = FontFormat::PngSheet;
        return DecodePngSheet(bytes);
    }
    if (HasBdfSignature(bytes)) {
        input.format.format = FontFormat::Bdf;
        return DecodeBdf(bytes, input.notes);
    }
    // No signature: the name tells what the file was meant to be.
    const std::string extension = FontExtension(path);
    if (extension == ".psf" || extension == ".psfu") {
        return DecodePsfFile(bytes);
    }
    if (extension == ".png") {
        return Failure{"not a PNG file: wrong signature"};
    }
    if (extension == ".bdf") {
        return DecodeBdf(bytes, input.notes);
    }
    // Raw fonts have no signature, so this comes last, after every format that can be recognised
    // or was promised by the name.
    input.format.format = FontFormat::Raw;
    return DecodeRawFont(bytes);
}

}  // namespace

Outcome<InputFont> ReadInputFont(const std::filesystem::path& path) {
    Outcome<std::vector<std::uint8_t>> file = ReadHostFile(path, kLargestInput);
    if (!file) {
        return Failure{file.Message()};
    }
    std::vector<std::uint8_t> bytes = std::move(*file);
    InputFont input;
    if (korvelin::HasGzipMagic(bytes)) {
        // The limit is applied again to the unpacked size, because a small gzip file can grow far
        // beyond the bytes that were read.
        korvelin::Gunzipped gunzipped = korvelin::GunzipBytes(bytes, kLargestInput);
        if (!gunzipped.bytes) {
            return Failure{
                path.string() +
                (gunzipped.error == korvelin::GunzipError::TooLarge
                     ? ": the gzip data unpacks to more than 64 MiB, too large for a font"
                     : ": damaged gzip data: it is cut short or corrupt")};
        }
        bytes = std::move(*gunzipped.bytes);
        input.format.gzipped = true;
    }
    Outcome<korvelin::ConsoleFont> font = InFile(path, DecodeBySignature(bytes, path, input));
    if (!font) {
        return Failure{font.Message()};
    }
    input.font = std::move(*font);
    return input;
}

}  // namespace fonttool
