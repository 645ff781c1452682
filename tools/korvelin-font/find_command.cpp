/*
 * Searches files for bytes that look like bitmap fonts, prints the candidates and can write one of
 * them out as a font. For each file, RunFind opens a ScanSource, feeds it through a fresh scanner,
 * sorts what was found and prints it. The source outlives the scan because extraction goes back to
 * it for the candidate's cells. Candidate offsets count from the start of the scanned bytes, which
 * for an unpacked gzip file are the unpacked ones.
 */
#include "find_command.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <string>
#include <vector>

#include "font_commands.h"
#include "model/cell_glyphs.h"
#include "model/font_scan.h"
#include "model/gzip_bytes.h"
#include "outcome.h"

namespace fonttool {

namespace {

using korvelin::FontCandidate;

constexpr std::string_view kProgram = "korvelin-font: ";
constexpr std::size_t kReadBytes = std::size_t{1} << 20;
// A gzip file is unpacked in memory to be scanned; past this it is scanned as it is.
constexpr std::size_t kLargestUnpacked = std::size_t{512} << 20;

// A file opened for the scan: a plain file is read in pieces, so that its size does not matter;
// a gzip file is unpacked whole, and its unpacked bytes are what is scanned and extracted.
class ScanSource {
  public:
    static Outcome<ScanSource> Open(const std::filesystem::path& path) {
        ScanSource source;
        source.path_ = path;
        std::error_code error;
        // Checked on its own because on some platforms a directory opens as a stream and fails
        // only when read.
        if (std::filesystem::is_directory(path, error)) {
            return Failure{"cannot read " + path.string() + ": it is a directory"};
        }
        source.in_.open(path, std::ios::binary);
        if (!source.in_) {
            return Failure{"cannot read " + path.string() + ": " + std::strerror(errno)};
        }
        std::array<char, 2> magic{};
        source.in_.read(magic.data(), magic.size());
        const bool gzip = source.in_.gcount() == 2 &&
                          korvelin::HasGzipMagic(
                              std::span(reinterpret_cast<const std::uint8_t*>(magic.data()), 2));
        // A file shorter than two bytes leaves the stream in a failed state, in which seekg would
        // do nothing. The rewind puts the two tested bytes back in front of the scan.
        source.in_.clear();
        source.in_.seekg(0);
        if (gzip) {
            source.UnpackIfItUnpacks();
        }
        return source;
    }

    // Feeds every byte to the scanner; false after a read error.
    bool Scan(korvelin::FontScanner& scanner) {
        if (unpacked_) {
            scanner.Feed(*unpacked_);
        } else {
            std::vector<char> buffer(kReadBytes);
            // The last piece is usually short: read then reports failure, yet gcount still holds
            // bytes to feed. A plain file of 2.5 MiB gives two full pieces, then one of 524,288
            // bytes with a failed read, then a count of 0 that ends the loop.
            while (in_.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) ||
                   in_.gcount() > 0) {
                scanner.Feed(std::span(reinterpret_cast<const std::uint8_t*>(buffer.data()),
                                       static_cast<std::size_t>(in_.gcount())));
            }
            // Reaching the end sets only the eof and fail bits; bad means a real read error, and
            // the scanner is then left unfinished.
            if (in_.bad()) {
                return false;
            }
        }
        scanner.Finish();
        return true;
    }

    // The bytes of a candidate's 256 cells, fewer where the file ends.
    std::vector<std::uint8_t> Cells(const FontCandidate& candidate) {
        const std::size_t size = 256 * static_cast<std::size_t>(candidate.bytesPerChar);
        if (unpacked_) {
            // Both ends are clamped, so an offset past the end gives no bytes. With 8000 unpacked
            // bytes, offset 5000 and 16 bytes per character, the range of 4096 is cut to 5000 up
            // to 8000, which is 3000 bytes.
            const std::size_t from = std::min<std::size_t>(candidate.offset, unpacked_->size());
            const std::size_t to = std::min(from + size, unpacked_->size());
            return {unpacked_->begin() + static_cast<std::ptrdiff_t>(from),
                    unpacked_->begin() + static_cast<std::ptrdiff_t>(to)};
        }
        // Scan has read to the end and left the stream failed; without the clear, the seek and the
        // read would both do nothing.
        in_.clear();
        in_.seekg(static_cast<std::streamoff>(candidate.offset));
        std::vector<std::uint8_t> cells(size);
        in_.read(reinterpret_cast<char*>(cells.data()), static_cast<std::streamsize>(size));
        // Cut to what was read, so that a short read does not pass zero filler off as glyph data.
        cells.resize(static_cast<std::size_t>(std::max<std::streamsize>(in_.gcount(), 0)));
        return cells;
    }

  private:
    // A gzip file that cannot be unpacked (broken, or too large) is scanned as the bytes it is.
    void UnpackIfItUnpacks() {
        // Copies from the current position to the end, so Open must have rewound the stream first.
        std::vector<std::uint8_t> packed((std::istreambuf_iterator<char>(in_)),
                                         std::istreambuf_iterator<char>());
        korvelin::Gunzipped unpacked = korvelin::GunzipBytes(packed, kLargestUnpacked);
        unpacked_ = std::move(unpacked.bytes);
        in_.clear();
        in_.seekg(0);
    }

    std::filesystem::path path_;
    std::ifstream in_;
    // Set only when a gzip file was unpacked; Scan and Cells both test it, so they work on the
    // same bytes.
    std::optional<std::vector<std::uint8_t>> unpacked_;
};

// Best first; of equal scores, the earlier.
void SortBestFirst(std::vector<FontCandidate>& candidates) {
    // A stable sort keeps equal scores in the order the scanner gave them.
    std::stable_sort(
        candidates.begin(), candidates.end(),
        [](const FontCandidate& a, const FontCandidate& b) { return a.score > b.score; });
}

void PrintCandidate(std::ostream& out, const std::filesystem::path& path, const FontCandidate& c) {
    // The path goes out through string() because streaming a path directly would put it in quotes.
    out << path.string() << ' ' << c.offset << ' ' << c.bytesPerChar << ' ' << c.rows << ' '
        << korvelin::ScanLayoutName(c.layout) << ' ' << c.glyphs << ' ' << std::fixed
        << std::setprecision(2) << c.score << '\n';
}

// The candidate's glyphs as a font of its rows, written as `to` names.
bool Extract(ScanSource& source, const FontCandidate& candidate, const std::filesystem::path& to,
             std::ostream& errors) {
    korvelin::ConsoleFont font;
    font.glyphs = korvelin::GlyphsFromCells(source.Cells(candidate), candidate.bytesPerChar,
                                            candidate.rows, korvelin::LayoutOf(candidate.layout));
    font.height = candidate.rows;
    return WriteFontFile(font, to, std::nullopt, korvelin::PsfVersion::Psf2, errors) == 0;
}

}  // namespace

// Candidates are sorted within each file, but the extract number counts on across files in the
// order printed. If the first file has 3 candidates, number 4 is the best of the second. A file
// that cannot be read is reported and the rest are still searched.
int RunFind(const FindRequest& request, std::ostream& out, std::ostream& errors) {
    bool found = false;
    bool failed = false;
    int listed = 0;
    for (const std::filesystem::path& path : request.files) {
        Outcome<ScanSource> source = ScanSource::Open(path);
        if (!source) {
            errors << kProgram << source.Message() << '\n';
            failed = true;
            continue;
        }
        korvelin::FontScanner scanner(request.all ? 0.0 : korvelin::kFontScoreThreshold);
        if (!source->Scan(scanner)) {
            errors << kProgram << "cannot read " << path.string() << ": " << std::strerror(errno)
                   << '\n';
            failed = true;
            continue;
        }
        std::vector<FontCandidate> candidates = scanner.TakeFound();
        SortBestFirst(candidates);
        for (const FontCandidate& candidate : candidates) {
            PrintCandidate(out, path, candidate);
            found = true;
            // The count goes up only when an extraction was asked for, since && skips the
            // increment otherwise.
            if (request.extract && ++listed == *request.extract) {
                // Extract stands before the || so that an earlier failure does not keep it from
                // running.
                failed = !Extract(*source, candidate, request.extractTo, errors) || failed;
            }
        }
    }
    // Kept quiet after a failure, which has already been reported and may be why too few
    // candidates were counted.
    if (request.extract && listed < *request.extract && !failed) {
        errors << kProgram << "no candidate " << *request.extract << " to extract: " << listed
               << " found\n";
        failed = true;
    }
    // A failure outweighs a find: the error code is returned even if candidates were printed.
    return failed ? kFindFileError : found ? kFoundFonts : kFoundNothing;
}

}  // namespace fonttool
