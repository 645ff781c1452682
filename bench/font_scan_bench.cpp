// The font scanner's throughput on 64 MB of real-looking data: the shared libraries of this system
// one after another, with a console font in the plain and one in the inverted layout every 2 MB,
// scanned for both layouts at once as the editor and `korvelin-font find` scan, in 1 MB reads.
// It prints the bytes per second, and how many of the fonts set in it found.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "model/font_scan.h"
#include "model/gzip_bytes.h"
#include "model/psf_font.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kDataBytes = std::size_t{64} << 20;
constexpr std::size_t kFontEvery = std::size_t{2} << 20;
constexpr std::size_t kReadBytes = std::size_t{1} << 20;

Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The 256 glyphs of each 8x16 console font installed, as raw bytes.
std::vector<Bytes> ConsoleFonts() {
    std::vector<std::filesystem::path> paths;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator("/usr/share/consolefonts", error)) {
        paths.push_back(entry.path());
    }
    std::sort(paths.begin(), paths.end());
    std::vector<Bytes> fonts;
    for (const std::filesystem::path& path : paths) {
        Bytes bytes = ReadFile(path);
        if (korvelin::HasGzipMagic(bytes)) {
            korvelin::Gunzipped unpacked = korvelin::GunzipBytes(bytes, std::size_t{1} << 22);
            bytes = unpacked.bytes.value_or(Bytes{});
        }
        const korvelin::PsfDecoded decoded = korvelin::DecodePsf(bytes);
        if (decoded.font && decoded.font->height == 16) {
            Bytes glyphs;
            for (const auto& slot : decoded.font->glyphs.slots) {
                glyphs.insert(glyphs.end(), slot.begin(), slot.begin() + 16);
            }
            fonts.push_back(std::move(glyphs));
        }
    }
    return fonts;
}

// Shared libraries, code and data as real files hold them, with the fonts set in.
Bytes RealLookingData() {
    std::vector<std::filesystem::path> libraries;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator("/usr/lib/x86_64-linux-gnu", error)) {
        if (entry.is_regular_file() &&
            entry.path().filename().string().find(".so") != std::string::npos) {
            libraries.push_back(entry.path());
        }
    }
    std::sort(libraries.begin(), libraries.end());
    Bytes data;
    for (const std::filesystem::path& path : libraries) {
        if (data.size() >= kDataBytes) {
            break;
        }
        const Bytes bytes = ReadFile(path);
        data.insert(data.end(), bytes.begin(),
                    bytes.begin() + static_cast<std::ptrdiff_t>(
                                        std::min(bytes.size(), kDataBytes - data.size())));
    }
    const std::vector<Bytes> fonts = ConsoleFonts();
    for (std::size_t at = 12345, n = 0; !fonts.empty() && at + 8192 < data.size();
         at += kFontEvery, ++n) {
        const Bytes& font = fonts[n % fonts.size()];
        const bool inverted = n % 2 == 1;
        for (std::size_t i = 0; i < font.size(); ++i) {
            data[at + i] = inverted ? static_cast<std::uint8_t>(~font[i]) : font[i];
        }
    }
    return data;
}

void BM_ScanRealLookingData(benchmark::State& state) {
    static const Bytes data = RealLookingData();
    std::size_t found = 0;
    for (auto _ : state) {
        korvelin::FontScanner scanner;
        for (std::size_t at = 0; at < data.size(); at += kReadBytes) {
            scanner.Feed(std::span(data).subspan(at, std::min(kReadBytes, data.size() - at)));
        }
        scanner.Finish();
        found = scanner.TakeFound().size();
        benchmark::DoNotOptimize(found);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
    state.counters["fonts found"] = static_cast<double>(found);
    state.counters["fonts set in"] =
        static_cast<double>((data.size() - 12345 - 8192) / kFontEvery + 1);
    state.counters["MB"] = static_cast<double>(data.size()) / 1e6;
}
BENCHMARK(BM_ScanRealLookingData)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
